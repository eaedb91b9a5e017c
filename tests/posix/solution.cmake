# An exercise whose answer in README.md is code the learner writes, a
# function, checks itself: built with each compiler at hand as the tests
# build every exercise, it must fail its own checks as it is handed out, and
# pass them all with the README's answer in place of the function:
#   cmake -DSOURCE_DIR=... -DEXERCISE=NAME -DWORK=DIR -DCOMPILERS=g++=PATH|clang++=PATH
#         -P solution.cmake
# A compiler given with no path is not installed.

cmake_policy(VERSION 3.24)
include(${CMAKE_CURRENT_LIST_DIR}/../readme.cmake)

exercise_with_answer(${EXERCISE} answered)
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/${EXERCISE}.cpp" "${answered}")
string(REPLACE "|" ";" compilers "${COMPILERS}")
set(failures "")
foreach(compiler IN LISTS compilers)
    string(REGEX REPLACE "=.*" "" name "${compiler}")
    string(REGEX REPLACE "^[^=]*=" "" path "${compiler}")
    if(path STREQUAL "")
        continue()
    endif()
    foreach(version handed_out answered)
        set(source "${SOURCE_DIR}/exercises/${EXERCISE}.cpp")
        if(version STREQUAL "answered")
            set(source "${WORK}/${EXERCISE}.cpp")
        endif()
        execute_process(COMMAND "${path}" -std=c++17 -Wall -Werror -o "${WORK}/exercise" "${source}"
            RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
        if(NOT status EQUAL 0)
            string(APPEND failures "${name} does not build ${source}:\n${errors}")
            continue()
        endif()
        execute_process(COMMAND "${WORK}/exercise" RESULT_VARIABLE status OUTPUT_VARIABLE output)
        if(version STREQUAL "answered" AND NOT status EQUAL 0)
            string(APPEND failures "built by ${name} with README.md's answer, it fails its checks:\n${output}")
        elseif(version STREQUAL "handed_out" AND status EQUAL 0)
            string(APPEND failures "built by ${name} as handed out, it passes its checks, which so cannot fail:\n${output}")
        endif()
    endforeach()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
message("exercises/${EXERCISE}.cpp fails its checks as handed out and passes them with README.md's answer")
