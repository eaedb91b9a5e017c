# The instructions that README.md shows for the Windows .exe's two value
# lines are the ones in the unoptimized .exe this build made, as MinGW-w64's
# objdump reads them (each line's first instructions, as many as the README
# lists), and each line is the one of main.cpp by that number:
#   cmake -DOBJDUMP=... -DPROGRAM=... -DSOURCE_DIR=... -DCOMMAND=... -P instructions.cmake

cmake_policy(VERSION 3.24)
include(${CMAKE_CURRENT_LIST_DIR}/../readme.cmake)
readme_block("the two reads in the Windows .exe" block)
if(block STREQUAL "")
    message(FATAL_ERROR "README.md shows no instructions of the Windows .exe")
endif()

execute_process(COMMAND ${OBJDUMP} -d -l --no-show-raw-insn ${PROGRAM}
    OUTPUT_VARIABLE disassembly RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} could not read ${PROGRAM}")
endif()
listing_differences("${block}" "${disassembly}" objdump failures)
if(failures)
    message(FATAL_ERROR "${failures}line numbers are brought in line with: ${COMMAND}")
endif()
message("the README's instructions are the .exe's")
