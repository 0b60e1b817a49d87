# Where a clean build spends less CPU without changing the code the program runs: every target
# keeps the build type's optimisation but the tests'. Measured in docs/performance.md
# ("## Build").

# Line tables instead of full debug information in the optimised build: a backtrace and a
# profile still name file and line, and the compile of an optimised file costs a quarter less.
# A Debug build keeps full debug information for stepping through the code.
add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)

# Tests only need to be correct, not fast: light optimisation costs about half of -O2. The test
# support libraries get the same flags, or their precompiled headers could not be reused.
function(tandril_light_code target)
    target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-Og>)
endfunction()

# The test files of a binary are compiled a few at a time in one unit each, so the headers and
# the templates they share are parsed and instantiated once per unit instead of once per file.
# A file's own names (its anonymous namespace) must therefore differ from those of every other
# test file of its binary. TANDRIL_UNITY_TESTS=OFF compiles each file alone, to check that each
# includes what it uses.
option(TANDRIL_UNITY_TESTS "Compile the test files of a binary a few to a unit" ON)
# Sixteen to a unit compiled the instrumented tests in a sixth less time than eight; a unit then
# needs about 1.6 GB to compile under the sanitizers.
set(TANDRIL_UNITY_BATCH 16 CACHE STRING "Test files per unit when TANDRIL_UNITY_TESTS is on")

function(tandril_unity_tests target)
    if(TANDRIL_UNITY_TESTS)
        set_target_properties(${target} PROPERTIES
            UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${TANDRIL_UNITY_BATCH})
    endif()
endfunction()

# Each header of `target` is compiled on its own with the target's usage requirements only, so
# that it must include what it uses (and a core header cannot reach a widget header). A check
# needs no code: the compiler stops after parsing, and a small launcher leaves an empty object
# behind so that the check runs again only when its header changes.
function(tandril_check_headers target)
    # The sanitizers change nothing a header check looks at, and the plain build runs them.
    if(TANDRIL_SANITIZE)
        return()
    endif()
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(checks)
    foreach(header ${ARGN})
        file(RELATIVE_PATH rel ${source_dir} ${header})
        set(check ${CMAKE_CURRENT_BINARY_DIR}/${target}_header_checks/${rel}.cpp)
        file(CONFIGURE OUTPUT ${check} CONTENT "#include \"${rel}\"\n")
        list(APPEND checks ${check})
    endforeach()
    add_library(${target}_header_checks OBJECT ${checks})
    target_link_libraries(${target}_header_checks PRIVATE ${target})
    target_compile_options(${target}_header_checks PRIVATE -fsyntax-only)
    set_target_properties(${target}_header_checks PROPERTIES
        AUTOMOC OFF AUTOUIC OFF AUTORCC OFF UNITY_BUILD OFF DISABLE_PRECOMPILE_HEADERS ON
        CXX_COMPILER_LAUNCHER "sh;${PROJECT_SOURCE_DIR}/cmake/syntax_only.sh")
endfunction()

# The linker: lld when the compiler can use it (scripts/install-deps.sh installs it), else the
# system's default. The test binaries are large and linked one by one at the end of a build.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld TANDRIL_HAVE_LLD)
if(TANDRIL_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
endif()
