#!/usr/bin/env bash
# Makes every sample of docs/print/ as the user makes a print: each screen's PrintSample test
# stores a document (or types it, for the travel order; a report is asked for on its screen),
# shows it on the screen, which fills its boxes from the record, and presses the print key with
# the printer set to a PDF file in docs/print/; every sheet of that PDF is then drawn as a PNG
# at 200 dpi (pdftoppm). The tests run when TANDRIL_PRINT_DIR is set. Builds what is needed
# first.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ ! -f "$root/build/build.ninja" ]; then
    cmake -S "$root" -B "$root/build" -G Ninja
fi
cmake --build "$root/build"
mkdir -p "$root/docs/print"
for binary in "$root"/build/tests/*_gui_tests; do
    QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 TZ=Europe/Sofia TANDRIL_PRINT_DIR="$root/docs/print" \
        "$binary" --gtest_filter='*.PrintSample*'
done
