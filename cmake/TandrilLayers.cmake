# The rule that sorts a source file into the core or the GUI side, for src/ and tests/ alike:
# a file is GUI when its path (below the given root) has a folder named `gui` or `print`, or
# its name starts with `frm_` or contains `_print`. Every other file is core.
function(tandril_split_gui root core_var gui_var)
    set(core_files)
    set(gui_files)
    foreach(file ${ARGN})
        file(RELATIVE_PATH rel ${root} ${file})
        get_filename_component(name ${file} NAME)
        if(rel MATCHES "(^|/)(gui|print)/" OR name MATCHES "^frm_" OR name MATCHES "_print")
            list(APPEND gui_files ${file})
        else()
            list(APPEND core_files ${file})
        endif()
    endforeach()
    set(${core_var} ${core_files} PARENT_SCOPE)
    set(${gui_var} ${gui_files} PARENT_SCOPE)
endfunction()
