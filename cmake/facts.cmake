# What main.cpp holds, read once: the title it sets, the array's values and
# their count, the names of the array, the pointer and the loops' index, and
# the lines that declare the array, set the pointer, loop and read an
# element. The build writes it as facts.json at the top of its tree, and the
# tests, the copies, the page's recorder and the debugger walkthrough take it
# from there, so that no other file reads main.cpp's text for a fact, names
# its variables or says how long the array is. array_report_facts() names
# each fact as shipped text states it (a count in words, the values in a
# row), for the copy command's marked spans and the package's description.

# The element's size, which assumptions.h holds every build to.
set(array_report_element_size 8)

include(${CMAKE_CURRENT_LIST_DIR}/json.cmake)

# A line of main.cpp as JSON: its number and its text, blanks around it
# left out.
function(array_report_json_line number text out)
    array_report_json_string(text "${text}")
    set(${out} "{\"number\": ${number}, \"text\": ${text}}" PARENT_SCOPE)
endfunction()

# A C++ name, as main.cpp's lines name a variable.
set(array_report_name "[A-Za-z_][A-Za-z0-9_]*")

# Reads SOURCE (main.cpp) and writes what it holds as JSON to OUT, where OUT
# does not already hold it. Stops, naming the line, where main.cpp does not
# say what the rest of the project relies on.
function(array_report_write_facts source out)
    set(name "${array_report_name}")
    file(READ "${source}" text)
    string(REPLACE ";" "<semicolon>" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(number 0)
    foreach(what title declaration assignment loops reads count values bounds array pointer index)
        set(${what} "")
    endforeach()
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        string(REPLACE "<semicolon>" ";" line "${line}")
        string(STRIP "${line}" line)
        if(line MATCHES "^SetConsoleTitleA\\(\"([^\"\\\\]*)\"\\);$")
            array_report_json_string(title "${CMAKE_MATCH_1}")
            array_report_json_line(${number} "${line}" title_line)
        elseif(line MATCHES "^double (${name})\\[([0-9]+)\\] = {([^}]*)};$")
            set(array ${CMAKE_MATCH_1})
            set(count ${CMAKE_MATCH_2})
            string(REPLACE "," ";" initializers "${CMAKE_MATCH_3}")
            foreach(value IN LISTS initializers)
                string(STRIP "${value}" value)
                list(APPEND values "\"${value}\"")
            endforeach()
            list(LENGTH values given)
            if(NOT given EQUAL count)
                message(FATAL_ERROR "main.cpp:${number}: ${array} is declared with ${count} elements "
                    "and given ${given} values")
            endif()
            array_report_json_line(${number} "${line}" declaration)
        elseif(line MATCHES "^double \\*(${name});$")
            set(declared_pointer ${CMAKE_MATCH_1})
        elseif(line MATCHES "^(${name}) = (${name});$" AND NOT array STREQUAL ""
               AND CMAKE_MATCH_1 STREQUAL declared_pointer AND CMAKE_MATCH_2 STREQUAL array)
            set(pointer ${CMAKE_MATCH_1})
            array_report_json_line(${number} "${line}" assignment)
        elseif(line MATCHES "^for \\(int (${name}) = 0; (${name}) < ([0-9]+); (${name})\\+\\+\\) {$"
               AND CMAKE_MATCH_1 STREQUAL CMAKE_MATCH_2 AND CMAKE_MATCH_1 STREQUAL CMAKE_MATCH_4)
            if(NOT index STREQUAL "" AND NOT index STREQUAL CMAKE_MATCH_1)
                message(FATAL_ERROR "main.cpp:${number}: this loop counts with ${CMAKE_MATCH_1}, "
                    "and the one before it with ${index}")
            endif()
            set(index ${CMAKE_MATCH_1})
            set(bound ${CMAKE_MATCH_3})
            array_report_json_line(${number} "${line}" loop)
            string(REGEX REPLACE "}$" ", \"bound\": ${bound}}" loop "${loop}")
            string(REPLACE ";" "<semicolon>" loop "${loop}")
            list(APPEND loops "${loop}")
            list(APPEND bounds "${number}=${bound}")
        elseif(NOT index STREQUAL "" AND line MATCHES "\\*\\((${name}) \\+ ${index}\\)")
            set(through ${CMAKE_MATCH_1})
            if(NOT through STREQUAL pointer AND NOT through STREQUAL array)
                continue()
            endif()
            array_report_json_line(${number} "${line}" read)
            string(REGEX REPLACE "}$" ", \"through\": \"${through}\"}" read "${read}")
            string(REPLACE ";" "<semicolon>" read "${read}")
            list(APPEND reads "${read}")
        endif()
    endforeach()
    foreach(what title declaration assignment loops reads)
        if("${${what}}" STREQUAL "")
            message(FATAL_ERROR "main.cpp has no line the project reads as its ${what}: "
                "SetConsoleTitleA(\"...\");, double ARRAY[N] = {...};, double *POINTER; then POINTER = ARRAY;, "
                "for (int I = 0; I < N; I++) { and a line that reads *(POINTER + I) or *(ARRAY + I)")
        endif()
    endforeach()
    foreach(bound IN LISTS bounds)
        string(REPLACE "=" ";" bound "${bound}")
        list(GET bound 0 at)
        list(GET bound 1 to)
        if(NOT to EQUAL count)
            message(FATAL_ERROR "main.cpp:${at}: the loop runs ${index} to ${to}, and ${array} holds ${count} values")
        endif()
    endforeach()
    math(EXPR bytes "${count} * ${array_report_element_size}")
    list(JOIN values ", " values)
    list(JOIN loops ",\n    " loops)
    list(JOIN reads ",\n    " reads)
    string(REPLACE "<semicolon>" ";" loops "${loops}")
    string(REPLACE "<semicolon>" ";" reads "${reads}")
    set(json "{
  \"title\": ${title},
  \"values\": [${values}],
  \"count\": ${count},
  \"element_size\": ${array_report_element_size},
  \"bytes\": ${bytes},
  \"names\": {\"array\": \"${array}\", \"pointer\": \"${pointer}\", \"index\": \"${index}\"},
  \"lines\": {
    \"title\": ${title_line},
    \"declaration\": ${declaration},
    \"assignment\": ${assignment}
  },
  \"loops\": [
    ${loops}
  ],
  \"reads\": [
    ${reads}
  ]
}
")
    set(was "")
    if(EXISTS "${out}")
        file(READ "${out}" was)
    endif()
    if(NOT json STREQUAL was)
        file(WRITE "${out}" "${json}")
    endif()
endfunction()

# A number in words, as shipped text writes a count: 0 to 99.
function(array_report_number_in_words number out)
    set(ones zero one two three four five six seven eight nine ten eleven twelve thirteen
        fourteen fifteen sixteen seventeen eighteen nineteen)
    set(tens "" "" twenty thirty forty fifty sixty seventy eighty ninety)
    if(number LESS 20)
        list(GET ones ${number} words)
    else()
        math(EXPR ten "${number} / 10")
        math(EXPR one "${number} % 10")
        list(GET tens ${ten} words)
        if(NOT one EQUAL 0)
            list(GET ones ${one} unit)
            set(words "${words}-${unit}")
        endif()
    endif()
    set(${out} "${words}" PARENT_SCOPE)
endfunction()

# TEXT with its first letter a capital.
function(array_report_capitalised text out)
    string(SUBSTRING "${text}" 0 1 first)
    string(TOUPPER "${first}" first)
    string(SUBSTRING "${text}" 1 -1 rest)
    set(${out} "${first}${rest}" PARENT_SCOPE)
endfunction()

# A list as prose: "a, b and c".
function(array_report_in_prose list out)
    list(POP_BACK list last)
    list(JOIN list ", " prose)
    if(NOT prose STREQUAL "")
        set(prose "${prose} and ")
    endif()
    set(${out} "${prose}${last}" PARENT_SCOPE)
endfunction()

# The facts that shipped text states, each under the name its marked spans
# give it, from facts.json's JSON and the values as the program PRINTED
# them: array_report_fact_<name> in the caller's scope, and the names as
# OUT. A name with a capital is the fact that starts a sentence. The names
# of main.cpp's variables, which prose says as they are, are given beside
# them: array_report_name_array, _pointer and _index.
function(array_report_facts json printed out)
    foreach(role array pointer index)
        string(JSON variable GET "${json}" names ${role})
        set(array_report_name_${role} "${variable}" PARENT_SCOPE)
    endforeach()
    string(JSON title GET "${json}" title)
    string(JSON count GET "${json}" count)
    string(JSON bytes GET "${json}" bytes)
    string(JSON element_size GET "${json}" element_size)
    string(JSON declaration GET "${json}" lines declaration text)
    # A semicolon, which would split the table, stands as <semicolon> in it.
    string(REPLACE ";" "<semicolon>" title "${title}")
    string(REPLACE ";" "<semicolon>" declaration "${declaration}")
    math(EXPR lines "2 * ${count} + 2")
    math(EXPR one_more "${count} + 1")
    math(EXPR last "${count} - 1")
    set(offsets "")
    set(at_offsets "")
    foreach(k RANGE ${last})
        math(EXPR offset "${k} * ${element_size}")
        list(APPEND offsets ${offset})
        list(GET printed ${k} value)
        if(k EQUAL 0)
            list(APPEND at_offsets "${value} at byte offset 0")
        else()
            list(APPEND at_offsets "${value} at ${offset}")
        endif()
    endforeach()
    array_report_in_prose("${at_offsets}" at_offsets)
    array_report_in_prose("${printed}" values)
    array_report_in_prose("${offsets}" offsets)
    array_report_number_in_words(${count} count_in_words)
    array_report_number_in_words(${lines} lines_in_words)
    array_report_capitalised("${count_in_words}" Count_in_words)
    array_report_capitalised("${lines_in_words}" Lines_in_words)
    math(EXPR hex "${bytes}" OUTPUT_FORMAT HEXADECIMAL)
    string(TOLOWER "${hex}" hex)
    set(facts
        "title|${title}"
        "count|${count}"
        "count-in-words|${count_in_words}"
        "Count-in-words|${Count_in_words}"
        "count-plus-one|${one_more}"
        "lines|${lines}"
        "lines-in-words|${lines_in_words}"
        "Lines-in-words|${Lines_in_words}"
        "bytes|${bytes}"
        "bytes-in-hex|${hex}"
        "values|${values}"
        "offsets|${offsets}"
        "values-at-offsets|${at_offsets}"
        "declaration|${declaration}")
    set(k 0)
    foreach(value IN LISTS printed)
        list(APPEND facts "value-${k}|${value}")
        math(EXPR k "${k} + 1")
    endforeach()
    set(names "")
    foreach(fact IN LISTS facts)
        string(FIND "${fact}" "|" bar)
        string(SUBSTRING "${fact}" 0 ${bar} name)
        math(EXPR bar "${bar} + 1")
        string(SUBSTRING "${fact}" ${bar} -1 value)
        string(REPLACE "<semicolon>" ";" value "${value}")
        set(array_report_fact_${name} "${value}" PARENT_SCOPE)
        list(APPEND names ${name})
    endforeach()
    set(${out} "${names}" PARENT_SCOPE)
endfunction()
