# The reader of main.cpp's facts stops, naming the line, on a main.cpp whose
# facts would disagree with one another, rather than handing the rest of the
# project a length the program does not have: each case edits a copy of
# main.cpp, by the names the build read in it, and must fail saying what it
# says.
#   cmake -DSOURCE_DIR=... -DFACTS=facts.json -DWORK=DIR -P facts_test.cmake

cmake_policy(VERSION 3.24)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/facts.cmake)
file(READ "${SOURCE_DIR}/main.cpp" source)
file(READ "${FACTS}" facts)
string(JSON count GET "${facts}" count)
string(JSON array GET "${facts}" names array)
string(JSON pointer GET "${facts}" names pointer)
string(JSON index GET "${facts}" names index)
math(EXPR more "${count} + 1")

# Each case: its name, what main.cpp holds, what replaces it, and what the
# reader must say.
set(cases
    "loop_longer_than_the_array|${index} < ${count}|${index} < ${more}|the loop runs ${index} to ${more}, and ${array} holds ${count} values"
    "fewer_values_than_its_length|double ${array}[${count}]|double ${array}[${more}]|${array} is declared with ${more} elements and given ${count} values"
    "pointer_set_another_way|${pointer} = ${array}|${pointer} = &${array}[0]|has no line the project reads as its assignment"
    "no_title|SetConsoleTitleA(|SetConsoleTitleW(|has no line the project reads as its title")
set(failures "")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 name)
    list(GET case 1 from)
    list(GET case 2 to)
    list(GET case 3 said)
    string(FIND "${source}" "${from}" at)
    if(at EQUAL -1)
        string(APPEND failures "${name}: main.cpp no longer holds \"${from}\"\n")
        continue()
    endif()
    string(REPLACE "${from}" "${to}" edited "${source}")
    file(MAKE_DIRECTORY "${WORK}/${name}")
    file(WRITE "${WORK}/${name}/main.cpp" "${edited}")
    file(WRITE "${WORK}/${name}/read.cmake"
        "include(\"${CMAKE_CURRENT_LIST_DIR}/../cmake/facts.cmake\")\n"
        "array_report_write_facts(\"${WORK}/${name}/main.cpp\" \"${WORK}/${name}/facts.json\")\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -P "${WORK}/${name}/read.cmake"
        RESULT_VARIABLE status ERROR_VARIABLE errors)
    string(REGEX REPLACE "[ \n]+" " " errors "${errors}")
    if(status EQUAL 0)
        string(APPEND failures "${name}: the reader took main.cpp with \"${to}\"\n")
    elseif(NOT errors MATCHES "main\\.cpp")
        string(APPEND failures "${name}: the reader does not name main.cpp: ${errors}\n")
    else()
        string(FIND "${errors}" "${said}" found)
        if(found EQUAL -1)
            string(APPEND failures "${name}: the reader does not say \"${said}\": ${errors}\n")
        endif()
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
message("the reader stops on every main.cpp whose facts disagree, naming it")
