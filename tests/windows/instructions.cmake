# The instructions that README.md shows for the Windows .exe's two value
# lines are the ones in the unoptimized .exe this build made, as MinGW-w64's
# objdump reads them (each line's first instructions, as many as the README
# lists):
#   cmake -DOBJDUMP=... -DPROGRAM=... -DSOURCE_DIR=... -P instructions.cmake

# The lines of a text as a list, empty ones kept; a semicolon, which would
# split them, stands as <semicolon>.
function(lines_of text out)
    string(REPLACE ";" "<semicolon>" text "${text}")
    string(REPLACE "\n" ";" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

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
file(READ "${SOURCE_DIR}/main.cpp" source)
lines_of("${source}" source)

# Each line of main.cpp that the README lists: "23  CODE", then its
# instructions, "    mnemonic operands   what it does".
lines_of("${block}" shown)
set(line "")
set(failures "")
foreach(entry IN LISTS shown)
    if(entry MATCHES "^([0-9]+)  (.*)$")
        set(line ${CMAKE_MATCH_1})
        set(code "${CMAKE_MATCH_2}")
        math(EXPR index "${line} - 1")
        list(GET source ${index} text)
        string(STRIP "${text}" text)
        string(REPLACE "<semicolon>" ";" text "${text}")
        string(REPLACE "<semicolon>" ";" code "${code}")
        if(NOT text STREQUAL code)
            string(APPEND failures "line ${line} of main.cpp is \"${text}\", not \"${code}\"\n")
        endif()
        # The .exe's instructions for the line, from objdump's FILE:LINE
        # heading to the next heading.
        string(REGEX MATCH "main\\.cpp:${line}\n([^/]*)" section "${disassembly}")
        string(REGEX MATCHALL "\t[^\n]+" compiled "${CMAKE_MATCH_1}")
        set(position 0)
    elseif(entry MATCHES "^    ([^ ]+( [^ ]+)?)")
        set(want "${CMAKE_MATCH_1}")
        list(LENGTH compiled count)
        set(got "(none)")
        if(position LESS count)
            list(GET compiled ${position} got)
            string(STRIP "${got}" got)
            string(REGEX REPLACE " +" " " got "${got}")
        endif()
        if(NOT got STREQUAL want)
            string(APPEND failures "line ${line}, instruction ${position}: the .exe has \"${got}\", the README \"${want}\"\n")
        endif()
        math(EXPR position "${position} + 1")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
message("the README's instructions are the .exe's")
