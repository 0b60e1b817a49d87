#!/bin/sh
# Compiler launcher of the header checks (cmake/TandrilBuildCost.cmake): runs the compile, which
# writes no object under -fsyntax-only, then leaves an empty one where the build expects it.
"$@" || exit
out=
prev=
for arg in "$@"; do
    if [ "$prev" = "-o" ]; then
        out=$arg
    fi
    prev=$arg
done
: >"$out"
