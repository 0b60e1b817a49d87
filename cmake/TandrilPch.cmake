# Precompiled headers. Each target names one header of its own tree that includes the Qt,
# standard and GoogleTest headers most of its files use; the compiler parses that header once
# for the target instead of once per file, which was most of the build's time. The files still
# include what they use: TANDRIL_PCH=OFF builds without the precompiled headers to check it.
option(TANDRIL_PCH "Precompile each target's common headers" ON)

function(tandril_precompile target header)
    if(TANDRIL_PCH)
        target_precompile_headers(${target} PRIVATE ${header})
    endif()
endfunction()

# A target whose compile options are those of `donor` (the test binaries and their support
# library, the benchmarks and the GUI library) uses the donor's precompiled header instead of
# building its own.
function(tandril_precompile_like target donor)
    if(TANDRIL_PCH)
        target_precompile_headers(${target} REUSE_FROM ${donor})
    endif()
endfunction()
