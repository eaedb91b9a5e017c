# The marked spans of shipped text, on small texts of each kind of file: a
# span is written from the facts and nothing around it moves, a span that
# names no fact or is never closed is a fault, and a fact's value outside a
# span is found on its line, but not where a reader does not see it or
# where it counts something else. The facts are those of a made-up
# main.cpp of two values, so that no case passes by holding the real ones.
#   cmake -P facts_in_text_test.cmake

cmake_policy(VERSION 3.24)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/facts.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../tools/facts_in_text.cmake)
array_report_facts([[{"title": "t.example", "count": 2, "element_size": 8, "bytes": 16,
    "names": {"array": "balance", "pointer": "p", "index": "i"},
    "lines": {"declaration": {"number": 3, "text": "double balance[2] = {1.0, 2.5};"}}}]] "1;2.5" FACT_NAMES)

set(failures "")

# Each case of rendering: a file's name, its text, and what it must be
# written as, or "fault: WORDS" for a fault that says WORDS. A semicolon,
# which would split the table, stands as <semicolon>.
set(cases
    "README.md" "the <!--fact:lines-in-words-->twelve<!--/fact--> lines"
        "the <!--fact:lines-in-words-->six<!--/fact--> lines"
    "docs/steps/index.html" "<!--fact:Lines-in-words-->Twelve<!--/fact--> lines, <!--fact:count-->5<!--/fact--> values.\n"
        "<!--fact:Lines-in-words-->Six<!--/fact--> lines, <!--fact:count-->2<!--/fact--> values.\n"
    "docs/memory.svg" "<text><!--fact:declaration-->double balance[5] = {1000.0}<semicolon><!--/fact-->  p = balance<semicolon></text>"
        "<text><!--fact:declaration-->double balance[2] = {1.0, 2.5}<semicolon><!--/fact-->  p = balance<semicolon></text>"
    "array-report.1" ".Dd\n.ds title old.example\n.ds own kept as it is\n.ds values 1 and 3\n.Dq \\*[title] .\n"
        ".Dd\n.ds title t.example\n.ds own kept as it is\n.ds values 1 and 2.5\n.Dq \\*[title] .\n"
    "packaging/README-windows.txt" "to {fact:title}old.example{/fact}. It has {fact:bytes}40{/fact} bytes"
        "to {fact:title}t.example{/fact}. It has {fact:bytes}16{/fact} bytes"
    "docs/steps/index.html" "<p>\n  <!--line: <img alt=\"{count-in-words} cells at {offsets}\">-->\n  <img alt=\"five cells\">\n</p>"
        "<p>\n  <!--line: <img alt=\"{count-in-words} cells at {offsets}\">-->\n  <img alt=\"two cells at 0 and 8\">\n</p>"
    "README.md" "a\n<!--fact:nonsense-->5<!--/fact-->" "fault: README.md:2: a span names \"nonsense\", which is no fact"
    "README.md" "<!--fact:title-->old" "fault: README.md:1: the span of title is not closed"
    "README.md" "a\n\n   <!--fact:lines-in-words-->twelve<!--/fact--> lines" "fault: README.md:3: a span opens the line"
    "README.md" "<!--line: {what}-->\nx\n" "fault: a line template names {what}, which is no fact")
while(cases)
    list(POP_FRONT cases file text expected)
    string(REPLACE "<semicolon>" ";" text "${text}")
    string(REPLACE "<semicolon>" ";" expected "${expected}")
    facts_render("${file}" "${text}" rendered)
    if(expected MATCHES "^fault: (.*)$")
        string(FIND "${rendered_faults}" "${CMAKE_MATCH_1}" at)
        if(at EQUAL -1)
            string(APPEND failures "${file} holding \"${text}\": no fault says \"${CMAKE_MATCH_1}\": ${rendered_faults}\n")
        endif()
    elseif(rendered_faults)
        string(APPEND failures "${file} holding \"${text}\": ${rendered_faults}\n")
    elseif(NOT rendered STREQUAL expected)
        string(APPEND failures "${file} holding \"${text}\" is written as \"${rendered}\", not \"${expected}\"\n")
    endif()
endwhile()

# Each case of the search: a file's name, its text, and the "LINE FACT" of
# every value it must find outside a span, in the order found, or "none".
set(cases
    "README.md" "predict the\nsix lines" "2 lines-in-words"
    "README.md" "the two values and `p + 2` may be\nformed, exactly 6 writes, 16 bytes" "1 count-in-words|1 count|2 lines|2 bytes"
    "README.md" "`0x10` is read as 16, and then 1, 2.5" "1 bytes|1 bytes-in-hex"
    "README.md" "the <!--fact:lines-in-words-->six<!--/fact--> lines, <!-- six lines -->" "none"
    "README.md" "two digits, exercise 2, the floor + 2, six of one" "1 lines-in-words"
    "README.md" "a\n```\nsix lines\n```\n## Exercises\nsix lines\n## Next\ntwo cells" "8 count-in-words"
    "README.md" "x\n<!--line: {title}-->\nt.example\nt.example" "4 title"
    "array-report.1" ".ds title t.example\n.\\\" six lines\nsends \\*[title] and t.example" "3 title"
    "packaging/README-windows.txt" "{fact:title}t.example{/fact}, double balance[2]" "1 count")
while(cases)
    list(POP_FRONT cases file text expected)
    string(REPLACE "|" ";" expected "${expected}")
    facts_unmarked("${file}" "${text}" found)
    set(seen "")
    string(REGEX MATCHALL "[^\n]+" found_lines "${found}")
    foreach(line IN LISTS found_lines)
        string(REGEX REPLACE "^[^:]*:([0-9]+): .* \\(the fact ([A-Za-z0-9-]+)\\) .*$" "\\1 \\2" line "${line}")
        list(APPEND seen "${line}")
    endforeach()
    list(SORT seen)
    list(SORT expected)
    if(NOT seen)
        set(seen none)
    endif()
    if(NOT seen STREQUAL expected)
        string(APPEND failures "${file} holding \"${text}\": found \"${seen}\", not \"${expected}\"\n")
    endif()
endwhile()

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
message("each span is written from the facts, and each fact outside one is found on its line")
