#!/usr/bin/env bash
# Renders a filled sample of every printed form to docs/print/ as PDF and PNG, through the
# routine the printer uses: each kind's print test has a PrintSample test that writes its form
# when TANDRIL_PRINT_DIR is set. Builds what is needed first.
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
