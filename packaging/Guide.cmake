# The Windows kit's guide.txt, README.md as text for Notepad, where HTML
# hides nothing, written for a learner on Windows: the tests' marker
# comments left out, each link written as the file it names, and whatever
# the README folds away (each exercise's answer, the program's lines) moved to
# a closing part, "Answers", named by its exercise, with a line in its
# place that says where it went. What the README says for Linux alone
# stands between the lines
#   <!-- not in the Windows guide -->
#   <!-- end: not in the Windows guide -->
# and is left out; what the guide says in its place stands in a comment
# that the README's readers never see, from a line
#   <!-- in the Windows guide only:
# to a line "-->", and is the guide's text.
#   cmake -DREADME=README.md -DGUIDE=guide.txt -P Guide.cmake
# writes it; with -DCHECK=FILE instead of GUIDE, it fails unless FILE is
# that text (its line ends aside), shows no answer before "Answers" and
# has no command that only Linux has, and with neither, it checks the text
# it would write.

cmake_minimum_required(VERSION 3.24)

# The lines of a text as a list; a semicolon, which would split them, and
# a square bracket, which would keep them from splitting, stand as words.
function(guide_lines text out)
    string(REPLACE ";" "<semicolon>" text "${text}")
    string(REPLACE "[" "<open>" text "${text}")
    string(REPLACE "]" "<close>" text "${text}")
    string(REPLACE "\n" ";" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A line of guide_lines() as it was.
function(guide_line line out)
    string(REPLACE "<semicolon>" ";" line "${line}")
    string(REPLACE "<open>" "[" line "${line}")
    string(REPLACE "<close>" "]" line "${line}")
    set(${out} "${line}" PARENT_SCOPE)
endfunction()

# The README as it reads: the marks of the facts' spans and of the
# exercises' numbers show nothing, and code written as HTML, to hold one, is
# code as the rest of it writes it.
function(guide_unmarked text out)
    string(REGEX REPLACE "<!--/?(fact|exercise)[^>]*-->" "" text "${text}")
    string(REGEX REPLACE "{/?exercise[^}]*}" "" text "${text}")
    string(REGEX REPLACE "<code>([^<]*)</code>" "`\\1`" text "${text}")
    string(REPLACE "&lt;" "<" text "${text}")
    string(REPLACE "&gt;" ">" text "${text}")
    string(REPLACE "&amp;" "&" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The guide's text from the README's.
function(guide_text readme out)
    guide_lines("${readme}" lines)
    set(text "")
    set(answers "")
    set(exercise "")
    set(folded "")
    set(linux_only "")
    set(windows_only "")
    foreach(line IN LISTS lines)
        if(line STREQUAL "<!-- not in the Windows guide -->")
            set(linux_only ON)
            continue()
        elseif(line STREQUAL "<!-- end: not in the Windows guide -->")
            set(linux_only "")
            continue()
        elseif(linux_only)
            continue()
        elseif(line STREQUAL "<!-- in the Windows guide only:")
            set(windows_only ON)
            continue()
        elseif(windows_only AND line STREQUAL "-->")
            set(windows_only "")
            continue()
        endif()
        if(line MATCHES "^\\*\\*([0-9]+\\. .*)\\*\\*")
            set(exercise "${CMAKE_MATCH_1}")
            string(REGEX REPLACE "\\*\\*.*$" "" exercise "${exercise}")
        elseif(line MATCHES "^## ")
            set(exercise "")
        endif()
        if(line STREQUAL "<details>")
            set(folded ON)
        elseif(folded AND line MATCHES "^<summary>(.*)</summary>$")
            set(summary "${CMAKE_MATCH_1}")
            set(name "${summary}")
            set(where "")
            if(name STREQUAL "Answer" AND exercise MATCHES "^([0-9]+)\\. (.*)\\.$")
                set(where ", exercise ${CMAKE_MATCH_1}")
                set(name "Exercise ${CMAKE_MATCH_1}: ${CMAKE_MATCH_2}")
            elseif(name STREQUAL "Answer" AND NOT exercise STREQUAL "")
                # Among the answers, one not named by its exercise is lost.
                guide_line("${exercise}" exercise)
                message(FATAL_ERROR "${README}: the title of exercise \"${exercise}\" does not end "
                    "with a full stop before its **, so the guide cannot name its answer")
            endif()
            string(APPEND text "(${summary}: at the end of this guide, under \"Answers\"${where}.)\n")
            string(APPEND answers "\n### ${name}\n")
        elseif(line STREQUAL "</details>")
            set(folded "")
        elseif(line MATCHES "^!<open>(.*)<close>\\(([^)]*)\\)$")
            string(APPEND text "The picture ${CMAKE_MATCH_2}: ${CMAKE_MATCH_1}\n")
        elseif(line MATCHES "^<!--.*-->$" AND NOT windows_only)
        elseif(folded)
            string(APPEND answers "${line}\n")
        else()
            string(APPEND text "${line}\n")
        endif()
    endforeach()
    if(linux_only OR windows_only)
        message(FATAL_ERROR "${README} ends inside a part marked for Linux or for the Windows guide only")
    endif()
    string(APPEND text "\n## Answers\n${answers}")
    guide_line("${text}" text)
    # A link as the file it leads to, which is in the kit, after its text
    # where that is not the file's name.
    string(REGEX MATCHALL "\\[[^]\n]*\\]\\([^)\n]*\\)" links "${text}")
    foreach(link IN LISTS links)
        string(REGEX MATCH "^\\[(.*)\\]\\((.*)\\)$" parts "${link}")
        if(CMAKE_MATCH_1 STREQUAL CMAKE_MATCH_2)
            string(REPLACE "${link}" "${CMAKE_MATCH_2}" text "${text}")
        else()
            string(REPLACE "${link}" "${CMAKE_MATCH_1} (${CMAKE_MATCH_2})" text "${text}")
        endif()
    endforeach()
    string(REGEX REPLACE "\n\n\n+" "\n\n" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(READ "${README}" readme)
guide_unmarked("${readme}" readme)
guide_text("${readme}" guide)
if(DEFINED GUIDE)
    file(WRITE "${GUIDE}" "${guide}")
    return()
endif()

set(shown "${guide}")
if(DEFINED CHECK)
    file(READ "${CHECK}" shown)
    string(REPLACE "\r" "" shown "${shown}")
    if(NOT shown STREQUAL guide)
        message(FATAL_ERROR "${CHECK} is not ${README} as the guide writes it (line ends aside)")
    endif()
else()
    set(CHECK "the guide")
endif()
# CHECKING=answers or CHECKING=linux-commands makes one of the two checks
# below alone, each a test of its own; with neither, both are made.
if(NOT CHECKING STREQUAL "linux-commands")
    # Each line the README folds away, an answer or the program's lines, stands
    # only after the guide's "Answers", unless the README also shows it openly
    # (a function's first line).
    string(FIND "${shown}" "\n## Answers\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${CHECK} has no part \"Answers\"")
    endif()
    string(SUBSTRING "${shown}" 0 ${at} before)
    set(fold "\n<details>\n<summary>[^\n]*</summary>\n([^<]|<[^/]|</[^d])*\n</details>\n")
    string(REGEX REPLACE "${fold}" "\n" open "${readme}")
    # What the guide alone says, the README's readers never see.
    string(REGEX REPLACE "\n<!-- in the Windows guide only:\n([^-]|-[^-]|--[^>])*\n-->\n" "\n" open "${open}")
    set(told "")
    while(readme MATCHES "${fold}")
        set(block "${CMAKE_MATCH_0}")
        string(FIND "${readme}" "${block}" at)
        string(LENGTH "${block}" length)
        math(EXPR at "${at} + ${length}")
        string(SUBSTRING "${readme}" ${at} -1 readme)
        guide_lines("${block}" block_lines)
        foreach(line IN LISTS block_lines)
            string(STRIP "${line}" line)
            if(line STREQUAL "" OR line MATCHES "^(<|```)")
                continue()
            endif()
            guide_line("${line}" text)
            string(FIND "${before}" "${text}" in_guide)
            string(FIND "${open}" "${text}" in_open)
            if(NOT in_guide EQUAL -1 AND in_open EQUAL -1)
                list(APPEND told "${line}")
            endif()
        endforeach()
    endwhile()
    if(told)
        list(JOIN told "\n  " told)
        guide_line("${told}" told)
        message(FATAL_ERROR "${CHECK} shows answers before its \"Answers\":\n  ${told}")
    endif()
endif()
if(NOT CHECKING STREQUAL "answers")
    # A learner on Windows has the kit's folder and MinGW-w64: no package
    # manager of Linux, no CMake build folder, no platform_posix.cpp (the kit
    # leaves it out), no program started as ./name, no recorder and no strace.
    set(linux_only_commands "apt-get" "sudo " "build/" "platform_posix" "(^|[ `$(])\\./[a-z]"
        "recorder/" "strace" "cmake -S" "/dev/null")
    guide_lines("${shown}" shown_lines)
    set(linux_lines "")
    foreach(line IN LISTS shown_lines)
        foreach(command IN LISTS linux_only_commands)
            if(line MATCHES "${command}")
                list(APPEND linux_lines "${line}")
                break()
            endif()
        endforeach()
    endforeach()
    if(linux_lines)
        list(JOIN linux_lines "\n  " linux_lines)
        guide_line("${linux_lines}" linux_lines)
        message(FATAL_ERROR "${CHECK} has commands that only Linux has:\n  ${linux_lines}")
    endif()
endif()
