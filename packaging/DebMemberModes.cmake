# Run by cpack after it has made the packages: the members of a .deb's ar
# archive carry the modes of the files cpack wrote them from, and so the
# builder's umask. The .deb is rebuilt with ar in its deterministic mode,
# which gives every member mode 644, owner 0 and time 0, in the order dpkg
# requires.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    set(work "${package}.members")
    file(REMOVE_RECURSE "${work}")
    file(MAKE_DIRECTORY "${work}")
    execute_process(COMMAND "${ARRAY_REPORT_AR}" t "${package}"
        OUTPUT_VARIABLE members OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" members "${members}")
    execute_process(COMMAND "${ARRAY_REPORT_AR}" x "${package}"
        WORKING_DIRECTORY "${work}" COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE "${package}")
    execute_process(COMMAND "${ARRAY_REPORT_AR}" rcD "${package}" ${members}
        WORKING_DIRECTORY "${work}" COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${work}")
endforeach()
