# What README.md says of the read past the end on Windows, where MinGW-w64
# has the UndefinedBehaviorSanitizer only in its trap mode: its line for
# exercises/past_the_end.cpp, typed with each level of optimization and
# each way of writing the read its table names, builds an .exe that stops
# at the read (exits with a failure and prints nothing) or prints a number
# and exits 0, as the table says.
#   cmake -DCOMPILER=... -DEMULATOR=a|b|c -DSOURCE_DIR=... -DWORK=DIR
#         -P trap_mode.cmake

cmake_policy(VERSION 3.24)
include(${CMAKE_CURRENT_LIST_DIR}/../../tools/readme.cmake)

readme_windows_commands("trap mode by hand on Windows"
    "README.md shows no build and run of exercises/past_the_end.cpp in trap mode on Windows" build run)
string(REPLACE "\\" "/" build "${build}")
if(NOT build MATCHES " -O2 " OR NOT build MATCHES "exercises/past_the_end\\.cpp")
    message(FATAL_ERROR "the trap mode's line builds exercises/past_the_end.cpp at -O2, which the table takes as its start: ${build}")
endif()

readme_block("past_the_end in trap mode on Windows" table)
lines_of("${table}" rows)
list(FILTER rows EXCLUDE REGEX "^$")
if(NOT rows)
    message(FATAL_ERROR "README.md shows no table of the trap mode's stops")
endif()
file(READ "${SOURCE_DIR}/exercises/past_the_end.cpp" exercise)
string(REPLACE "|" ";" emulator "${EMULATOR}")
set(failures "")
foreach(row IN LISTS rows)
    if(NOT row MATCHES "^(.+) at -(O[0-3s]): (stops|prints a number)$")
        message(FATAL_ERROR "the trap mode's table has a row it cannot read: ${row}")
    endif()
    set(read "${CMAKE_MATCH_1}")
    set(level "${CMAKE_MATCH_2}")
    set(outcome "${CMAKE_MATCH_3}")
    string(FIND "${exercise}" "*(p + 5)" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "exercises/past_the_end.cpp does not read *(p + 5)")
    endif()
    string(REPLACE "*(p + 5)" "${read}" source "${exercise}")
    string(MAKE_C_IDENTIFIER "${read}-${level}" folder)
    set(work "${WORK}/${folder}")
    file(REMOVE_RECURSE "${work}")
    file(WRITE "${work}/exercises/past_the_end.cpp" "${source}")
    string(REPLACE " -O2 " " -${level} " built "${build}")
    separate_arguments(arguments UNIX_COMMAND "${built}")
    execute_process(COMMAND ${COMPILER} ${arguments} WORKING_DIRECTORY "${work}"
        RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${read} at -${level}: the build failed:\n${errors}")
    endif()
    execute_process(COMMAND ${emulator} ${run} WORKING_DIRECTORY "${work}"
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_QUIET)
    # Under Wine, the debugger it starts for the stopped program writes its
    # report to the same output: what counts is whether the number came.
    string(REPLACE "\r" "" output "${output}")
    set(printed_number OFF)
    if(output MATCHES "(^|\n)-?([0-9.]+(e[-+][0-9]+)?|inf|nan)\n")
        set(printed_number ON)
    endif()
    # Wine's debugger, started for the stopped program, may leave it
    # exiting 0 once it has reported the illegal instruction: the report, or
    # a status other than 0, says it stopped.
    set(stopped OFF)
    if(NOT status EQUAL 0 OR output MATCHES "illegal instruction")
        set(stopped ON)
    endif()
    set(right OFF)
    if(outcome STREQUAL "stops" AND stopped AND NOT printed_number)
        set(right ON)
    elseif(outcome STREQUAL "prints a number" AND status EQUAL 0 AND printed_number)
        set(right ON)
    endif()
    string(REGEX REPLACE "\n.*" "" output "${output}")
    if(right)
        message("${row}: as shown")
    else()
        list(APPEND failures "${row}, but it exited ${status}, and its first line was \"${output}\"")
    endif()
endforeach()
if(failures)
    list(JOIN failures "\n  " failures)
    message(FATAL_ERROR "README.md's table of the trap mode is not what happens:\n  ${failures}")
endif()
