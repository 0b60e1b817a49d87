#!/usr/bin/env bash
# Builds Tandril and its tests with AddressSanitizer and UndefinedBehaviorSanitizer
# (-DTANDRIL_SANITIZE=ON, Debug at -Og) into build-sanitize/ and runs every test there but the
# X-server entries, which stay on the plain build (scripts/test.sh): a memory error or undefined
# behaviour stops the test that meets it and fails it. Further arguments go to cmake's
# configure step (a compiler launcher, say).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export QT_QPA_PLATFORM=offscreen
export LANG=C.UTF-8
export TZ=Europe/Sofia
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DTANDRIL_SANITIZE=ON -DTANDRIL_WERROR=ON -DTANDRIL_BUILD_BENCH=OFF "$@"
cmake --build "$root/build-sanitize"
# Leaks are not looked for: Qt, fontconfig and the X libraries are not instrumented and keep
# caches for the life of the process, which LeakSanitizer reports at every exit; the program's
# own objects are owned (parents, unique_ptr) and checked by ASan's use-after-free reports.
export ASAN_OPTIONS="detect_leaks=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
cd "$root/build-sanitize"
# The tests read and write settings in a folder of the run's own, never the user's (each test
# binary also makes one of its own); set after the build, whose compiler cache stays the user's.
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
mkdir -p "$settings/home" "$settings/config" "$settings/cache"
export HOME="$settings/home" XDG_CONFIG_HOME="$settings/config" XDG_CACHE_HOME="$settings/cache"
ctest --output-on-failure --no-tests=error -LE desktop -j "$(nproc)"
