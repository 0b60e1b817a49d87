#!/bin/sh
# Renders the screenshots under docs/screens/ offscreen. Run it after changing the main
# window, the date picker, the save choice, the find list or a reference data window:
# scripts/screens.sh [build-folder]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
cmake --build "$build" --target core_gui_tests find_gui_tests documents_gui_tests reference_gui_tests
mkdir -p "$root/docs/screens"
QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 TZ=Europe/Sofia TANDRIL_SCREENS_DIR="$root/docs/screens" \
    "$build/tests/core_gui_tests" --gtest_filter='Screens.*'
QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 TZ=Europe/Sofia TANDRIL_SCREENS_DIR="$root/docs/screens" \
    "$build/tests/find_gui_tests" --gtest_filter='FrmFindTest.Screenshot'
QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 TZ=Europe/Sofia TANDRIL_SCREENS_DIR="$root/docs/screens" \
    "$build/tests/documents_gui_tests" --gtest_filter='FrmPlnTest.Screenshot'
QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 TZ=Europe/Sofia TANDRIL_SCREENS_DIR="$root/docs/screens" \
    "$build/tests/reference_gui_tests" --gtest_filter='ReferenceScreenshots.*'
