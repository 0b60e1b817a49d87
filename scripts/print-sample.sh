#!/usr/bin/env bash
# Renders the sample credit-transfer order (two copies, with part two) to docs/print/ as PDF
# and PNG, through the routine the printer uses. Builds what is needed first.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ ! -f "$root/build/build.ninja" ]; then
    cmake -S "$root" -B "$root/build" -G Ninja
fi
cmake --build "$root/build" --target print_sample
QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 TZ=Europe/Sofia \
    "$root/build/tools/print_sample" "$root/docs/print"
