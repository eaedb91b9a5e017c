# The instructions that a listing in README.md shows for main.cpp's two
# value lines are those the compiler made of them, unoptimized (each line's
# first instructions, as many as the README lists), and each line is the
# one of main.cpp by that number. The 64-bit x86 listing is read with gdb
# from the debuggable program, the Windows .exe's with MinGW-w64's objdump:
#   cmake -DWHAT=BLOCK -DTOOL=gdb|objdump -DDISASSEMBLER=... -DPROGRAM=...
#         -DSOURCE_DIR=... -DCOMMAND=... [-DBUILT=... -DSANITIZED=ON|OFF]
#         -P instructions.cmake
# With gdb, the program is the one ARRAY_REPORT_PROGRAM names where it names
# one other than BUILT, the program this build made, and such a program
# without debug information is skipped with the reason; so is the built
# program when it is sanitized, since a sanitizer's checks stand between
# the instructions of each read.

cmake_policy(VERSION 3.24)
include(${CMAKE_CURRENT_LIST_DIR}/../tools/readme.cmake)
readme_block("${WHAT}" block)
if(block STREQUAL "")
    message(FATAL_ERROR "README.md shows no block marked ${WHAT}")
endif()

if(TOOL STREQUAL "gdb")
    set(external OFF)
    if(DEFINED ENV{ARRAY_REPORT_PROGRAM} AND NOT "$ENV{ARRAY_REPORT_PROGRAM}" STREQUAL ""
            AND NOT "$ENV{ARRAY_REPORT_PROGRAM}" STREQUAL "${BUILT}")
        set(PROGRAM "$ENV{ARRAY_REPORT_PROGRAM}")
        set(external ON)
        execute_process(COMMAND ${DISASSEMBLER} -nx -q -batch -ex "info line main" "${PROGRAM}"
            OUTPUT_VARIABLE probe ERROR_QUIET)
        if(NOT probe MATCHES "^Line ")
            message("skipped: ${PROGRAM} has no debug information")
            return()
        endif()
    endif()
    if(SANITIZED AND NOT external)
        message("skipped: a sanitizer's checks stand between the instructions of each read")
        return()
    endif()
    set(disassemble ${DISASSEMBLER} -nx -q -batch -ex "disassemble /s main" "${PROGRAM}")
else()
    set(disassemble ${DISASSEMBLER} -d -l --no-show-raw-insn "${PROGRAM}")
endif()
execute_process(COMMAND ${disassemble} OUTPUT_VARIABLE disassembly RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${DISASSEMBLER} could not read ${PROGRAM}")
endif()
listing_differences("${block}" "${disassembly}" ${TOOL} failures)
if(failures)
    message(FATAL_ERROR "${failures}bring every copy in line with: ${COMMAND}\n${disassembly}")
endif()
message("the README's ${WHAT} are what the compiler made")
