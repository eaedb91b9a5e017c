# ctest lists the tests that skipped but shows none of their output, so the
# tests write why they skipped to one file, "TEST: REASON" a line, which
# ctest empties before the run and prints after it (CTestCustom.cmake in the
# build tree names this script for both); a test that passed with a check it
# could not make says so there too, as "TEST: not checked: WHAT":
#   cmake -DREASONS=FILE -DACTION=clear|print -P skip_reasons.cmake
# A scripted test runs through it, and skips when its command exits 77 or
# cannot run at all, saying "skipped: REASON"; the command's lines that say
# "not checked: WHAT" go to the file as they are:
#   cmake -DREASONS=FILE -DTEST=NAME -DACTION=run -P skip_reasons.cmake COMMAND...
#   cmake -DREASONS=FILE -DTEST=NAME -DACTION=skip -DREASON=... -P skip_reasons.cmake

if(ACTION STREQUAL "clear")
    file(REMOVE "${REASONS}")
elseif(ACTION STREQUAL "print")
    if(EXISTS "${REASONS}")
        file(STRINGS "${REASONS}" reasons)
        list(SORT reasons)
        list(JOIN reasons "\n\t" reasons)
        message("\nWhat did not run, and why:\n\t${reasons}\n")
    endif()
elseif(ACTION STREQUAL "run")
    set(command "")
    math(EXPR last "${CMAKE_ARGC} - 1")
    foreach(n RANGE ${last})
        if(found_script)
            list(APPEND command "${CMAKE_ARGV${n}}")
        elseif(CMAKE_ARGV${n} MATCHES "skip_reasons\\.cmake$")
            set(found_script TRUE)
        endif()
    endforeach()
    execute_process(COMMAND ${command} RESULT_VARIABLE status
        OUTPUT_VARIABLE output ERROR_VARIABLE output)
    message("${output}")
    string(REGEX MATCHALL "(^|\n)not checked: [^\n]*" partial "${output}")
    foreach(line IN LISTS partial)
        string(STRIP "${line}" line)
        file(APPEND "${REASONS}" "${TEST}: ${line}\n")
    endforeach()
    if(status EQUAL 77 AND output MATCHES "(^|\n)skipped: ([^\n]*)")
        file(APPEND "${REASONS}" "${TEST}: ${CMAKE_MATCH_2}\n")
    elseif(status EQUAL 77)
        set(ACTION skip)
        set(REASON "${command} exited 77 without saying why")
    elseif(NOT status EQUAL 0)
        message(FATAL_ERROR "${command} exited with ${status}")
    endif()
elseif(NOT ACTION STREQUAL "skip")
    message(FATAL_ERROR "ACTION must be clear, print, run or skip")
endif()

if(ACTION STREQUAL "skip")
    message("skipped: ${REASON}")
    file(APPEND "${REASONS}" "${TEST}: ${REASON}\n")
endif()
