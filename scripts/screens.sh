#!/bin/sh
# Renders the screenshots under docs/screens/, one for every window. Run it after
# changing a window: scripts/screens.sh [build-folder]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
cmake --build "$build"
mkdir -p "$root/docs/screens"
# Every window's screenshot test is named Screenshot (or lives in a Screens suite) and writes
# its picture when TANDRIL_SCREENS_DIR is set. Those of the Desktop suites picture what only a
# desktop shows (a window in its frame with an opened list over it): they run under an X server
# with a window manager.
for binary in "$build"/tests/*_gui_tests; do
    QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 TZ=Europe/Sofia TANDRIL_SCREENS_DIR="$root/docs/screens" \
        "$binary" --gtest_filter='*Screenshot*:Screens.*:*Screenshots.*-Desktop*'
    if QT_QPA_PLATFORM=offscreen "$binary" --gtest_list_tests --gtest_filter='Desktop*Screenshot*' | grep -q '^ '; then
        LANG=C.UTF-8 TZ=Europe/Sofia TANDRIL_SCREENS_DIR="$root/docs/screens" \
            "$root/scripts/x-desktop.sh" "$binary" --gtest_filter='Desktop*Screenshot*'
    fi
done
