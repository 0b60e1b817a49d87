#!/bin/sh
# Renders the screenshots under docs/screens/ offscreen, one for every window. Run it after
# changing a window: scripts/screens.sh [build-folder]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
cmake --build "$build"
mkdir -p "$root/docs/screens"
# Every window's screenshot test is named Screenshot (or lives in a Screens suite) and writes
# its picture when TANDRIL_SCREENS_DIR is set.
for binary in "$build"/tests/*_gui_tests; do
    QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 TZ=Europe/Sofia TANDRIL_SCREENS_DIR="$root/docs/screens" \
        "$binary" --gtest_filter='*Screenshot*:Screens.*:*Screenshots.*'
done
