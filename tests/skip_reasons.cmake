# Runs a scripted test for ctest and passes on why it skipped. ctest marks a
# test that says "skipped: REASON" on a line of its own as skipped, but shows
# none of its output, so the reason also goes to ctest as a label,
# "skipped: TEST: REASON", which ctest lists at the end of the run, as it
# does the GoogleTest cases' (suite_main.cpp). A test that passed without a
# check it could not make says "not checked: WHAT", which goes to ctest as
# "not checked: TEST: WHAT". A script skips by saying why and exiting 77:
#   cmake -DTEST=NAME -P skip_reasons.cmake COMMAND...
# and a test whose interpreter is missing skips without running anything:
#   cmake -DTEST=NAME -DREASON=... -P skip_reasons.cmake

if(DEFINED REASON)
    message("skipped: ${REASON}\n<CTestLabel>skipped: ${TEST}: ${REASON}</CTestLabel>")
    return()
endif()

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
set(rest "${output}")
while(rest MATCHES "(^|\n)not checked: ([^\n]*)(.*)")
    message("<CTestLabel>not checked: ${TEST}: ${CMAKE_MATCH_2}</CTestLabel>")
    set(rest "${CMAKE_MATCH_3}")
endwhile()
if(status EQUAL 77 AND output MATCHES "(^|\n)skipped: ([^\n]*)")
    message("<CTestLabel>skipped: ${TEST}: ${CMAKE_MATCH_2}</CTestLabel>")
elseif(status EQUAL 77)
    message(FATAL_ERROR "${command} skipped without saying why")
elseif(NOT status EQUAL 0)
    message(FATAL_ERROR "${command} exited with ${status}")
endif()
