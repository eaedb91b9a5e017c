# What main.cpp holds, read once: the title it sets, balance's values and
# their count, and the lines that declare balance, set p, loop and read an
# element. The build writes it as facts.json at the top of its tree, and the
# tests, the copies, the page's recorder and the debugger walkthrough take it
# from there, so that no other file reads main.cpp's text for a fact or says
# how long balance is.

# The element's size, which assumptions.h holds every build to.
set(array_report_element_size 8)

# A JSON string holding TEXT.
function(array_report_json_string text out)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "\t" "\\t" text "${text}")
    set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# A line of main.cpp as JSON: its number and its text, blanks around it
# left out.
function(array_report_json_line number text out)
    array_report_json_string("${text}" text)
    set(${out} "{\"number\": ${number}, \"text\": ${text}}" PARENT_SCOPE)
endfunction()

# Reads SOURCE (main.cpp) and writes what it holds as JSON to OUT, where OUT
# does not already hold it. Stops, naming the line, where main.cpp does not
# say what the rest of the project relies on.
function(array_report_write_facts source out)
    file(READ "${source}" text)
    string(REPLACE ";" "<semicolon>" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(number 0)
    set(title "")
    set(declaration "")
    set(assignment "")
    set(loops "")
    set(reads "")
    set(count "")
    set(values "")
    set(bounds "")
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        string(REPLACE "<semicolon>" ";" line "${line}")
        string(STRIP "${line}" line)
        if(line MATCHES "^SetConsoleTitleA\\(\"([^\"\\\\]*)\"\\);$")
            array_report_json_string("${CMAKE_MATCH_1}" title)
            array_report_json_line(${number} "${line}" title_line)
        elseif(line MATCHES "^double balance\\[([0-9]+)\\] = {([^}]*)};$")
            set(count ${CMAKE_MATCH_1})
            string(REPLACE "," ";" initializers "${CMAKE_MATCH_2}")
            foreach(value IN LISTS initializers)
                string(STRIP "${value}" value)
                list(APPEND values "\"${value}\"")
            endforeach()
            list(LENGTH values given)
            if(NOT given EQUAL count)
                message(FATAL_ERROR "main.cpp:${number}: balance is declared with ${count} elements "
                    "and given ${given} values")
            endif()
            array_report_json_line(${number} "${line}" declaration)
        elseif(line STREQUAL "p = balance;")
            array_report_json_line(${number} "${line}" assignment)
        elseif(line MATCHES "^for \\(int i = 0; i < ([0-9]+); i\\+\\+\\) {$")
            set(bound ${CMAKE_MATCH_1})
            array_report_json_line(${number} "${line}" loop)
            string(REGEX REPLACE "}$" ", \"bound\": ${bound}}" loop "${loop}")
            string(REPLACE ";" "<semicolon>" loop "${loop}")
            list(APPEND loops "${loop}")
            list(APPEND bounds "${number}=${bound}")
        elseif(line MATCHES "\\*\\((p|balance) \\+ i\\)")
            set(through ${CMAKE_MATCH_1})
            array_report_json_line(${number} "${line}" read)
            string(REGEX REPLACE "}$" ", \"through\": \"${through}\"}" read "${read}")
            string(REPLACE ";" "<semicolon>" read "${read}")
            list(APPEND reads "${read}")
        endif()
    endforeach()
    foreach(what title declaration assignment loops reads)
        if("${${what}}" STREQUAL "")
            message(FATAL_ERROR "main.cpp has no line the project reads as its ${what}: "
                "SetConsoleTitleA(\"...\");, double balance[N] = {...};, p = balance;, "
                "for (int i = 0; i < N; i++) { and a line that reads *(p + i) or *(balance + i)")
        endif()
    endforeach()
    foreach(bound IN LISTS bounds)
        string(REPLACE "=" ";" bound "${bound}")
        list(GET bound 0 at)
        list(GET bound 1 to)
        if(NOT to EQUAL count)
            message(FATAL_ERROR "main.cpp:${at}: the loop runs i to ${to}, and balance holds ${count} values")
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
