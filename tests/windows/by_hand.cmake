# What README.md has a Windows learner type, typed: its MinGW-w64 line
# builds the program from a copy of its sources, or an exercise, with the
# cross compiler, and the .exe runs under Wine and prints what the tests
# expect of the program, or the README's answer to the exercise.
#   cmake -DCOMPILER=... -DEMULATOR=a|b|c -DSOURCE_DIR=... -DSOURCES=a|b|c
#         -DWORK=DIR -DWHAT=program|exercise [-DEXERCISE=NAME -DKIND=KIND]
#         -P by_hand.cmake
# The emulator's words, and the program's source files, are separated by
# |. KIND is the exercise's answer as tests/exercises.txt says: output,
# compile-error, warning (which is built, not run: it is undefined
# behaviour) or solution (which fails its own checks as handed out and
# passes them with the README's answer in place). An exercise's answer is its block "exercise NAME on 32-bit
# x86" where the README has one, since a pointer here is 4 bytes, and its
# block "exercise NAME" otherwise.

cmake_policy(VERSION 3.24)
include(${CMAKE_CURRENT_LIST_DIR}/../../tools/readme.cmake)

readme_windows_commands("${WHAT} by hand on Windows"
    "README.md shows no build and run for the ${WHAT} on Windows" build run)

file(REMOVE_RECURSE "${WORK}")
if(WHAT STREQUAL "program")
    string(REPLACE "|" ";" sources "${SOURCES}")
    file(COPY ${sources} DESTINATION "${WORK}")
    read_expected(answer title)
    set(answer_file "${expected_output_file}")
else()
    # The commands are shown for the first exercise; each one takes its place.
    file(COPY "${SOURCE_DIR}/exercises" DESTINATION "${WORK}")
    string(REGEX REPLACE "\\\\[a-z_]+\\.cpp" "\\\\${EXERCISE}.cpp" build "${build}")
    readme_block("exercise ${EXERCISE} on 32-bit x86" answer)
    if(answer STREQUAL "")
        readme_block("exercise ${EXERCISE}" answer)
    endif()
    set(answer_file README.md)
endif()
if(answer STREQUAL "" AND NOT KIND STREQUAL "solution")
    message(FATAL_ERROR "README.md shows no answer for the ${WHAT} ${EXERCISE}")
endif()

# A Windows path, as the learner types it, is a path here too.
string(REPLACE "\\" "/" build "${build}")
separate_arguments(build UNIX_COMMAND "${build}")
list(JOIN build " " shown)
message("${COMPILER} ${shown}")
execute_process(COMMAND ${COMPILER} ${build} WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE status ERROR_VARIABLE errors)
if(KIND MATCHES "^(compile-error|warning)$")
    compile_error_differences(${EXERCISE} g++ "${status}" "${errors}" failures)
    if(failures)
        message(FATAL_ERROR "${failures}")
    endif()
    return()
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the build failed:\n${errors}")
endif()

string(REPLACE "|" ";" emulator "${EMULATOR}")
if(KIND STREQUAL "solution")
    execute_process(COMMAND ${emulator} ${run} WORKING_DIRECTORY "${WORK}"
        RESULT_VARIABLE status OUTPUT_VARIABLE output)
    if(status EQUAL 0)
        message(FATAL_ERROR "as handed out, ${run} passes its checks, which so cannot fail:\n${output}")
    endif()
    exercise_with_answer(${EXERCISE} answered)
    file(WRITE "${WORK}/exercises/${EXERCISE}.cpp" "${answered}")
    execute_process(COMMAND ${COMPILER} ${build} WORKING_DIRECTORY "${WORK}"
        RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "with README.md's answer, the build failed:\n${errors}")
    endif()
    execute_process(COMMAND ${emulator} ${run} WORKING_DIRECTORY "${WORK}"
        RESULT_VARIABLE status OUTPUT_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "with README.md's answer, ${run} fails its checks:\n${output}")
    endif()
    message("${run} fails its checks as handed out and passes them with README.md's answer")
    return()
endif()
execute_process(COMMAND ${emulator} ${run} WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
# The .exe writes CR LF, as a Windows text stream does.
string(REPLACE "\r\n" "\n" output "${output}")
if(NOT status EQUAL 0 OR NOT output STREQUAL answer)
    message(FATAL_ERROR "${run} exited ${status} and printed\n${output}${errors}\nwhere ${answer_file} shows\n${answer}")
endif()
message("${run} printed what ${answer_file} shows")
