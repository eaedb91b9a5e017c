# An exercise whose answer in README.md is a compile error, or a warning,
# built with each compiler at hand as the tests build every exercise, must
# be rejected, or built with the warning, as the answer says:
#   cmake -DSOURCE_DIR=... -DEXERCISE=NAME -DWORK=DIR -DCOMPILERS=g++=PATH|clang++=PATH
#         -P compile_error.cmake
# A compiler given with no path is not installed.

cmake_policy(VERSION 3.24)
include(${CMAKE_CURRENT_LIST_DIR}/../../tools/readme.cmake)

string(REPLACE "|" ";" compilers "${COMPILERS}")
set(failures "")
file(MAKE_DIRECTORY "${WORK}")
foreach(compiler IN LISTS compilers)
    string(REGEX REPLACE "=.*" "" name "${compiler}")
    string(REGEX REPLACE "^[^=]*=" "" path "${compiler}")
    if(path STREQUAL "")
        continue()
    endif()
    execute_process(COMMAND "${path}" -std=c++17 -Wall -o "${WORK}/exercise"
            "${SOURCE_DIR}/exercises/${EXERCISE}.cpp"
        RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
    compile_error_differences(${EXERCISE} ${name} "${status}" "${errors}" differences)
    string(APPEND failures "${differences}")
endforeach()
if(failures)
    message(FATAL_ERROR "${failures}")
else()
    message("exercises/${EXERCISE}.cpp is rejected, or warned of, as README.md says")
endif()
