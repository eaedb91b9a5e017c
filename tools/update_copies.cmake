# What the program prints, and what main.cpp holds, stand in many files: the
# README's checked blocks and its sentences, BUILDING.md's and the
# benchmark's figures' sentences, the manual page, the picture and its
# descriptions, the page's fallback and sentences, the Windows README and the
# benchmark's floor and peer. This script renders every one of them anew
# from the program as this build made it and from what the build read of
# main.cpp (FACTS, facts.json), so that a change to main.cpp is brought in
# line by one command, and, asked to check, renders them and names each copy
# that is no longer what it would write. Every fact that prose states stands
# in a marked span (facts_in_text.cmake), and a fact's value found outside
# one is named with its file and line. Writing renders into a tree of its
# own and swaps the files in only once everything is rendered, so that a
# failure changes no file; and it refuses to record anything while the
# program does not print the expected output or main.cpp no longer teaches
# the lesson, saying which check fails. Run by the build's target
# update-copies, or its test Copies.HoldWhatTheProgramShows:
#   cmake -DMODE=write|check -DSOURCE_DIR=... -DFACTS=... -DPROGRAM=...
#         -DDEBUGGABLE=... -DSOURCES=a.cpp|b.cpp -DGDB=... -DSTRACE=...
#         -DCAT=... -DGXX=... -DGXX_I686=... -DPYTHON3=... -DX86_64_GCC=ON|OFF
#         -DCOMMAND=... -DBUILD_DIR=... -DWINDOWS_SOURCES=a.cpp
#         -DPAGE_MACHINES=x86-64|... -P update_copies.cmake
# A tool given as "" is not installed, and what needs it is said to be left
# as it was. The Windows .exe's instructions are those that the recorder
# has read from it into the page's recording, so writing records the page
# before the listings.

cmake_policy(VERSION 3.24)
include(${CMAKE_CURRENT_LIST_DIR}/readme.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/worksheet.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/facts.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/facts_in_text.cmake)

exercise_answer_faults(faults)
if(faults)
    message(FATAL_ERROR "${faults}")
endif()

set(readme_before "${readme}")
set(stale "")
set(not_done "")
set(work "${CMAKE_CURRENT_BINARY_DIR}/update-copies")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
# Where the files are written before they are swapped in.
set(staged "${work}/tree")
set_property(GLOBAL PROPERTY copies_staged "")

# FILE, of the source tree, as this command has written it so far.
function(copy_read file out)
    if(EXISTS "${staged}/${file}")
        file(READ "${staged}/${file}" text)
    elseif(EXISTS "${SOURCE_DIR}/${file}")
        file(READ "${SOURCE_DIR}/${file}" text)
    else()
        set(text "")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# FILE written as TEXT, into the staged tree until everything is rendered.
function(copy_write file text)
    file(WRITE "${staged}/${file}" "${text}")
    get_property(files GLOBAL PROPERTY copies_staged)
    if(NOT file IN_LIST files)
        set_property(GLOBAL APPEND PROPERTY copies_staged "${file}")
    endif()
endfunction()
# The README shows the learner's own build and clone.
set(shown_program "build/array-report")
set(shown_clone "~/array-report")

# A command's standard output, run with nothing in its environment but VARS
# (a list of NAME=VALUE); its standard error as OUT_errors.
function(run_clean out vars)
    execute_process(COMMAND env -i ${vars} ${ARGN} WORKING_DIRECTORY "${work}"
        OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
    set(${out} "${output}" PARENT_SCOPE)
    set(${out}_errors "${errors}" PARENT_SCOPE)
    set(${out}_status "${status}" PARENT_SCOPE)
endfunction()

run_clean(output "TERM=dumb" "${PROGRAM}")
if(NOT output_status EQUAL 0 OR output STREQUAL "")
    message(FATAL_ERROR "${PROGRAM} exited ${output_status}:\n${output_errors}")
endif()
# What main.cpp names its array, its pointer and its loops' index.
main_cpp_fact(array names array)
main_cpp_fact(pointer names pointer)
main_cpp_fact(index names index)
string(REGEX MATCHALL "\\*\\(${pointer} \\+ [0-9]+\\) : [^\n]*" value_lines "${output}")
set(values "")
foreach(line IN LISTS value_lines)
    string(REGEX REPLACE "^[^:]*: " "" value "${line}")
    list(APPEND values "${value}")
endforeach()
# What main.cpp holds, as the build read it.
main_cpp_fact(count count)
main_cpp_fact(bytes bytes)
main_cpp_fact(element_size element_size)
main_cpp_fact(declaration lines declaration text)
main_cpp_fact(title title)
main_cpp_fact(loop loops 0 text)
list(LENGTH values printed)
if(NOT printed EQUAL count)
    message(FATAL_ERROR "${PROGRAM} prints ${printed} values through ${pointer}, and main.cpp declares ${count}:\n${output}")
endif()
file(READ "${FACTS}" facts_json)
array_report_facts("${facts_json}" "${values}" FACT_NAMES)

# A new reference is recorded only from a program that prints what it must
# and a main.cpp that still teaches the lesson: each check that fails is
# named, and nothing is written.
if(MODE STREQUAL "write")
    set(refused "")
    read_expected(expected_output expected_title)
    if(NOT output STREQUAL expected_output)
        string(APPEND refused "${PROGRAM} does not print ${expected_output_file} (the checks of the program's output, "
            "as Report.WritesExactlyTheExpectedLinesToAPipe, fail):\n${output}\n")
    endif()
    if(NOT title STREQUAL expected_title)
        string(APPEND refused "main.cpp sets the title \"${title}\", and ${expected_title_file} says \"${expected_title}\"\n")
    endif()
    string(JSON read_count LENGTH "${facts_json}" reads)
    math(EXPR last_read "${read_count} - 1")
    string(JSON first_through GET "${facts_json}" reads 0 through)
    string(JSON last_through GET "${facts_json}" reads ${last_read} through)
    string(JSON last_read_line GET "${facts_json}" reads ${last_read} number)
    if(NOT first_through STREQUAL pointer OR NOT last_through STREQUAL array)
        string(APPEND refused "main.cpp:${last_read_line}: the first section must read through ${pointer} and the "
            "second through ${array}, and they read through ${first_through} and ${last_through} "
            "(the lesson's check Lesson.OnlyTheFirstSectionReadsThroughP fails)\n")
    elseif(GDB AND DEBUGGABLE)
        # The lesson's own watch on the pointer, as its test runs it.
        execute_process(COMMAND env -i TERM=dumb "${GDB}" -q -batch -nx -x "${SOURCE_DIR}/docs/walkthrough.gdb"
                -x "${SOURCE_DIR}/lesson/pointer_reads.gdb" "${DEBUGGABLE}"
            WORKING_DIRECTORY "${work}" OUTPUT_VARIABLE watched ERROR_QUIET)
        string(JSON first_read_line GET "${facts_json}" reads 0 number)
        string(REGEX MATCHALL "${pointer} read at line [0-9]+" read_lines "${watched}")
        list(REMOVE_DUPLICATES read_lines)
        if(read_lines AND NOT read_lines STREQUAL "${pointer} read at line ${first_read_line}")
            string(REGEX MATCHALL "${pointer} read at line [0-9]+ with ${index} = [0-9]+" reads_seen "${watched}")
            list(JOIN reads_seen "\n" reads_seen)
            string(APPEND refused "${pointer} is read at lines other than main.cpp:${first_read_line}, the first section's "
                "(the lesson's check Lesson.OnlyTheFirstSectionReadsThroughP fails):\n${reads_seen}\n")
        endif()
    endif()
    if(refused)
        message(FATAL_ERROR "refusing to record the copies, and no file was changed:\n${refused}")
    endif()
endif()

# The text with what matches PATTERN, its first match, written as WITH; the
# copy NAME is stale where there is no match.
function(copy_at pattern with)
    string(REGEX MATCH "${pattern}" found "${text}")
    if(found STREQUAL "")
        list(APPEND stale "${file}: ${name} (not found)")
        set(stale "${stale}" PARENT_SCOPE)
    else()
        string(FIND "${text}" "${found}" at)
        string(LENGTH "${found}" length)
        string(SUBSTRING "${text}" 0 ${at} before)
        math(EXPR after_at "${at} + ${length}")
        string(SUBSTRING "${text}" ${after_at} -1 after)
        set(text "${before}${with}${after}" PARENT_SCOPE)
    endif()
endfunction()

# Each copy outside the README's blocks: what a pattern finds, written anew.
string(REPLACE "&" "&amp;" output_as_html "${output}")
string(REPLACE "<" "&lt;" output_as_html "${output_as_html}")
string(REPLACE ">" "&gt;" output_as_html "${output_as_html}")
lines_of("${output}" output_lines)
list(POP_BACK output_lines)
set(output_as_c_strings "")
set(output_indented "")
foreach(line IN LISTS output_lines)
    string(REPLACE "<semicolon>" ";" line "${line}")
    string(REPLACE "\\" "\\\\" c_line "${line}")
    string(REPLACE "\"" "\\\"" c_line "${c_line}")
    string(APPEND output_as_c_strings "\t\"${c_line}\\n\",\n")
    string(APPEND output_indented "    ${line}\n")
endforeach()
set(values_in_prose "${array_report_fact_values}")
set(offsets_in_prose "${array_report_fact_offsets}")

# The picture's cells, one for each element, and a tick at each one's
# start and at the end, its byte offset under it, sharing the 550 units
# from x = 160 that the brace above them spans.
set(svg_cells "")
set(svg_ticks "")
foreach(k RANGE ${count})
    math(EXPR x "160 + (550 * ${k}) / ${count}")
    math(EXPR offset "${k} * ${element_size}")
    string(APPEND svg_ticks "    <line class=\"tick\" x1=\"${x}\" y1=\"194\" x2=\"${x}\" y2=\"204\"/>\n"
        "    <text x=\"${x}\" y=\"222\" text-anchor=\"middle\">${offset}</text>\n")
    if(k EQUAL count)
        break()
    endif()
    math(EXPR next "160 + (550 * (${k} + 1)) / ${count}")
    math(EXPR width "${next} - ${x}")
    math(EXPR centre "${x} + ${width} / 2")
    list(GET values ${k} value)
    set(class "cell")
    if(k EQUAL 0)
        set(class "cell first")
    endif()
    string(APPEND svg_cells "    <rect class=\"${class}\" x=\"${x}\" y=\"118\" width=\"${width}\" height=\"76\"/>\n"
        "    <text class=\"value code\" x=\"${centre}\" y=\"156\" text-anchor=\"middle\">${value}</text>\n"
        "    <text class=\"small code muted\" x=\"${centre}\" y=\"180\" text-anchor=\"middle\">${array}[${k}]</text>\n")
endforeach()
string(APPEND svg_cells "\n${svg_ticks}")

math(EXPR line_count "2 * ${count} + 2")
set(count_in_words "${array_report_fact_count-in-words}")
set(lines_in_words "${array_report_fact_lines-in-words}")
set(number_words "")
foreach(number RANGE 99)
    array_report_number_in_words(${number} words)
    list(APPEND number_words "${words}")
endforeach()

# Each phrase that says a fact of main.cpp, written once: where text has
# PREFIX, then what SLOT matches, then SUFFIX, the slot says VALUE. A slot
# of words ("words", or "Words" for a capitalised one) must be a number in
# words, and keeps its capital.
set(blank "[ \n]")
set(digits "[0-9]+")
set(words "[A-Za-z]+(-[a-z]+)?")
set(not_a_word "[^A-Za-z-]")
function(say prefix slot suffix value)
    set(pattern "${slot}")
    if(slot STREQUAL "words")
        set(pattern "${words}")
    elseif(slot STREQUAL "Words")
        set(pattern "[A-Z][a-z]+(-[a-z]+)?")
    endif()
    string(REGEX MATCHALL "${prefix}${pattern}${suffix}" found "${text}")
    list(REMOVE_DUPLICATES found)
    foreach(match IN LISTS found)
        string(REGEX MATCH "^${prefix}" before "${match}")
        string(LENGTH "${before}" length)
        string(SUBSTRING "${match}" ${length} -1 rest)
        string(REGEX MATCH "${suffix}$" after "${rest}")
        string(LENGTH "${rest}" length)
        string(LENGTH "${after}" after_length)
        math(EXPR length "${length} - ${after_length}")
        string(SUBSTRING "${rest}" 0 ${length} said)
        set(with "${value}")
        if(slot MATCHES "^[Ww]ords$")
            string(TOLOWER "${said}" lower)
            if(NOT lower IN_LIST number_words)
                continue()
            endif()
            if(NOT said STREQUAL lower)
                string(SUBSTRING "${with}" 0 1 first)
                string(TOUPPER "${first}" first)
                string(SUBSTRING "${with}" 1 -1 others)
                set(with "${first}${others}")
            endif()
        endif()
        string(REPLACE "${match}" "${before}${with}${after}" text "${text}")
    endforeach()
    set(text "${text}" PARENT_SCOPE)
endfunction()

# Every phrase of the page's sentences (viewer/*.js, which are keyed by
# main.cpp's lines and shown by its scripts, so no mark can stand in them)
# that says what main.cpp holds, rendered from its facts into text. A
# semicolon, which would split a match, stands as <semicolon> meanwhile.
macro(say_the_facts)
    string(REPLACE ";" "<semicolon>" text "${text}")
    # The array's length, in words.
    say("${not_a_word}" words "${blank}(cells|starting${blank}values)" "${count_in_words}")
    # The array's size in bytes.
    say("values,${blank}" "${digits}" "${blank}bytes[,;]" "${bytes}")
    # The loop's last test.
    say("\"" "${digits}" " < ${digits} is false" "${count}")
    say("\"${digits} < " "${digits}" " is false" "${count}")
    string(REPLACE "<semicolon>" ";" text "${text}")
endmacro()

# A C++ name, as main.cpp's lines name a variable.
set(name_pattern "[A-Za-z_][A-Za-z0-9_]*")

# The names of the array, the pointer and the index that TEXT, written
# from an earlier main.cpp, holds in its copies of main.cpp's lines, as
# OUT, a list in that order; "" for each it holds no line of.
function(names_in text out)
    set(array "")
    set(pointer "")
    set(index "")
    if(text MATCHES "double (${name_pattern})\\[[0-9]+\\] = {")
        set(array "${CMAKE_MATCH_1}")
        if(text MATCHES "[\" *](${name_pattern}) = ${array};")
            set(pointer "${CMAKE_MATCH_1}")
        endif()
    endif()
    if(text MATCHES "for \\(int (${name_pattern}) = 0; ")
        set(index "${CMAKE_MATCH_1}")
    endif()
    set(${out} "${array};${pointer};${index}" PARENT_SCOPE)
endfunction()

# The names a copy of main.cpp's lines was written with, which the page's
# sentences and glosses, the README's gdb session and its listings say too,
# before this run renames them.
copy_read(viewer/lines.js page_lines)
names_in("${page_lines}" page_names)

# TEXT, as the variable TEXT, with every word that is one of the names
# WAS (array, pointer, index) written as main.cpp now names it.
macro(rename_variables was)
    set(now_names "${array};${pointer};${index}")
    foreach(old new IN ZIP_LISTS ${was} now_names)
        if(NOT old STREQUAL "" AND NOT old STREQUAL new)
            set(text " ${text} ")
            # Twice, for a name right after itself, as in "p p".
            foreach(pass 1 2)
                string(REGEX REPLACE "([^A-Za-z0-9_])${old}([^A-Za-z0-9_])" "\\1${new}\\2" text "${text}")
            endforeach()
            string(REGEX REPLACE "^ (.*) $" "\\1" text "${text}")
        endif()
    endforeach()
endmacro()

# TEXT, markup, as the variable TEXT, with the names WAS renamed as
# rename_variables() does in what a reader sees: the text between its tags,
# not the tags themselves (a class named as a variable stays) nor a style
# sheet.
macro(rename_variables_in_markup was)
    string(REPLACE ";" "@semicolon@" pieces "${text}")
    string(REPLACE "<" ";<" pieces "${pieces}")
    set(renamed "")
    set(in_style OFF)
    foreach(piece IN LISTS pieces)
        string(FIND "${piece}" ">" close)
        set(tag "")
        if(NOT close EQUAL -1)
            math(EXPR close "${close} + 1")
            string(SUBSTRING "${piece}" 0 ${close} tag)
            string(SUBSTRING "${piece}" ${close} -1 piece)
        endif()
        if(tag MATCHES "^<style")
            set(in_style ON)
        elseif(tag MATCHES "^</style")
            set(in_style OFF)
        endif()
        set(text "${piece}")
        if(NOT in_style)
            rename_variables(${was})
        endif()
        string(APPEND renamed "${tag}${text}")
    endforeach()
    string(REPLACE "@semicolon@" ";" text "${renamed}")
endmacro()

function(update_file file)
    file(READ "${SOURCE_DIR}/${file}" text)
    set(was "${text}")
    # The page's sentences and glosses, and the picture's words, name
    # main.cpp's variables as its lines do, and the benchmark's peer is
    # main.cpp's run written in C. The page finds a sentence by its line's
    # text and a gloss by the variable the recording names, so the keys are
    # renamed with the words.
    if(file MATCHES "^viewer/(lines|instructions)\\.js$")
        rename_variables(page_names)
    elseif(file STREQUAL "docs/memory.svg")
        rename_variables_in_markup(page_names)
    elseif(file STREQUAL "bench/peer.c")
        names_in("${text}" peer_names)
        rename_variables(peer_names)
    endif()
    # The facts' spans, and every fact's value that stands outside one.
    if(file IN_LIST fact_files)
        facts_render("${file}" "${text}" text)
        facts_unmarked("${file}" "${text}" found)
        list(APPEND faults ${text_faults})
        string(APPEND unmarked "${found}")
    endif()
    # Each exercise's number, from its place in tests/exercises.txt.
    if(file STREQUAL "README.md" OR file STREQUAL "packaging/README-windows.txt")
        exercises_numbered("${text}" text numbering)
        if(numbering)
            list(APPEND faults "${file}: ${numbering}")
        endif()
    endif()
    if(file STREQUAL "docs/memory.svg")
        set(name "the cells")
        copy_at("<!-- the cells, one for each element -->\n.*<!-- end of the cells -->"
            "<!-- the cells, one for each element -->\n${svg_cells}    <!-- end of the cells -->")
    elseif(file STREQUAL "viewer/index.html")
        set(name "the output shown without scripts")
        copy_at("<pre class=\"output\">[^<]*</pre>" "<pre class=\"output\">${output_as_html}</pre>")
    elseif(file STREQUAL "viewer/lines.js")
        set(name "the declaration's sentence")
        copy_at("\"double ${name_pattern}\\[[0-9]+\\] = {[^}\n]*};\"" "\"${declaration}\"")
        # Each of the title's sentences, keyed by its line.
        string(REPLACE ";" "<semicolon>" text "${text}")
        say("\"SetConsoleTitleA\\(\\\\\"" "[^\"\\\\]*" "\\\\\"\\)<semicolon>\"" "${title}")
        string(REPLACE "<semicolon>" ";" text "${text}")
        # Each loop's sentences, keyed by its line.
        string(REGEX REPLACE "\"for \\(int ${index} = 0; ${index} < [0-9]+; ${index}\\+\\+\\) {\"" "\"${loop}\""
            text "${text}")
    elseif(file STREQUAL "packaging/README-windows.txt")
        set(name "the program's lines")
        copy_at("\n\n    [^\n]*\n(    [^\n]*\n)+\nSent to a file"
            "\n\n${output_indented}\nSent to a file")
    elseif(file STREQUAL "bench/floor.c")
        set(name "the program's lines")
        copy_at("lines\\[\\] = {\n[^}]*};" "lines[] = {\n${output_as_c_strings}};")
    elseif(file STREQUAL "bench/peer.c")
        set(name "the declaration")
        copy_at("double ${name_pattern}\\[[0-9]+\\] = {[^}\n]*};" "${declaration}")
    endif()
    # The page's sentences, keyed by their line, say facts as phrases.
    if(file MATCHES "\\.js$")
        say_the_facts()
    endif()
    if(NOT text STREQUAL was)
        if(MODE STREQUAL "write")
            copy_write("${file}" "${text}")
        else()
            list(APPEND stale "${file}")
        endif()
    endif()
    set(stale "${stale}" PARENT_SCOPE)
    set(faults "${faults}" PARENT_SCOPE)
    set(unmarked "${unmarked}" PARENT_SCOPE)
    if(file STREQUAL "README.md")
        set(readme "${text}" PARENT_SCOPE)
    endif()
endfunction()

# The committed page, docs/steps: the recordings, and beside them the
# viewer's files as this command has written them, so that the page opens
# from the source tree as it is shipped. Asked to check, a copy that is not
# the viewer's file is named.
function(page_copies)
    file(GLOB viewer_files RELATIVE "${SOURCE_DIR}/viewer" "${SOURCE_DIR}/viewer/*.html"
        "${SOURCE_DIR}/viewer/*.css" "${SOURCE_DIR}/viewer/*.js")
    file(GLOB shipped RELATIVE "${SOURCE_DIR}/docs/steps" "${SOURCE_DIR}/docs/steps/*")
    list(REMOVE_ITEM shipped recordings.js)
    set(names ${viewer_files} ${shipped})
    list(REMOVE_DUPLICATES names)
    foreach(name IN LISTS names)
        copy_read(viewer/${name} text)
        copy_read(docs/steps/${name} was)
        if(NOT EXISTS "${SOURCE_DIR}/viewer/${name}")
            # A file the viewer no longer has.
            list(APPEND stale "docs/steps/${name}")
        elseif(NOT text STREQUAL was OR NOT EXISTS "${SOURCE_DIR}/docs/steps/${name}")
            if(MODE STREQUAL "write")
                copy_write(docs/steps/${name} "${text}")
            else()
                list(APPEND stale "docs/steps/${name}")
            endif()
        endif()
    endforeach()
    set(stale "${stale}" PARENT_SCOPE)
endfunction()

set(faults "")
set(unmarked "")
foreach(file ${fact_files} viewer/lines.js viewer/instructions.js bench/floor.c bench/peer.c)
    update_file(${file})
endforeach()
if(faults OR unmarked)
    list(JOIN faults "\n" faults)
    message(FATAL_ERROR "${faults}\n${unmarked}"
        "Each fact's value stands in its span, which the copy command renders: write each as said, then "
        "bring every copy in line with: ${COMMAND}")
endif()

if(MODE STREQUAL "check")
    update_worksheet()
    page_copies()
    if(stale)
        list(JOIN stale "\n  " stale)
        message(FATAL_ERROR "not what the program shows:\n  ${stale}\n"
            "bring every copy in line with: ${COMMAND}")
    endif()
    message("every copy holds what the program shows")
    return()
endif()

# The README's blocks, each from the run it shows.
readme_write_block("output" "${output}")

string(REPLACE "|" " " sources_shown "${SOURCES}")
readme_write_block("by hand"
    "$ g++ -Wall -o array-report ${sources_shown}\n$ ./array-report\n")

if(CAT)
    file(WRITE "${work}/output.txt" "${output}")
    run_clean(cat "" "${CAT}" -A "${work}/output.txt")
    readme_write_block("cat -A" "$ ./${shown_program} | cat -A\n${cat}")
else()
    list(APPEND not_done "the README's cat -A: cat is not installed")
endif()

if(STRACE)
    execute_process(COMMAND env -i TERM=dumb "${STRACE}" -e trace=write "${PROGRAM}"
        OUTPUT_FILE /dev/null ERROR_VARIABLE trace)
    readme_write_block("strace"
        "$ TERM=dumb strace -e trace=write ./${shown_program} >/dev/null\n${trace}")
else()
    list(APPEND not_done "the README's strace: strace is not installed")
endif()

# gdb's output as the README shows it: from the learner's clone and build,
# without its lines about the thread library.
function(as_shown text out)
    string(REPLACE "${debugged}" "${shown_clone}/${shown_program}" text "${text}")
    string(REPLACE "${SOURCE_DIR}" "${shown_clone}" text "${text}")
    string(REGEX REPLACE "\\[Thread debugging using[^\n]*\n" "" text "${text}")
    string(REGEX REPLACE "Using host libthread_db[^\n]*\n" "" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# gdb's run in a fixed environment, as the page's recorder runs it: the
# environment, the program's path and the folder gdb starts it from lie on
# the stack above main's frame, so a copy of the program runs from a folder
# of one length wherever the clone is, with nothing in its environment but
# TERM, and the addresses shown are the same from every clone on one
# machine. Its standard output is OUT.
function(run_gdb out)
    execute_process(COMMAND env -i "HOME=${gdb_home}" "TERM=dumb" "${GDB}" -q -batch -nx
            -iex "unset environment" -iex "set environment TERM=dumb" ${ARGN}
        WORKING_DIRECTORY "${gdb_home}" OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    set(${out} "${output}" PARENT_SCOPE)
    set(${out}_errors "${errors}" PARENT_SCOPE)
endfunction()

if(GDB AND DEBUGGABLE)
    string(RANDOM LENGTH 8 ALPHABET "abcdefghijklmnopqrstuvwxyz0123456789" suffix)
    set(gdb_home "/tmp/array-report-copies-${suffix}")
    file(MAKE_DIRECTORY "${gdb_home}/build")
    set(debugged "${gdb_home}/build/array-report")
    file(COPY_FILE "${DEBUGGABLE}" "${debugged}")
    file(COPY_FILE "${FACTS}" "${gdb_home}/build/facts.json")
    run_gdb(walkthrough -x "${SOURCE_DIR}/docs/walkthrough.gdb" "${debugged}")
    readme_write_block("gdb" "${walkthrough}")

    # The session's commands as the README has them, each line number in
    # one found anew: the README shows that line's text beside its number.
    readme_block("gdb session" session)
    # Typed with the names of the main.cpp the README was written from.
    set(text "${session}")
    rename_variables(page_names)
    set(session "${text}")
    lines_of("${session}" session_lines)
    set(commands "")
    set(arguments "")
    foreach(line IN LISTS session_lines)
        if(NOT line MATCHES "^\\(gdb\\) (.*)$")
            continue()
        endif()
        set(command "${CMAKE_MATCH_1}")
        string(REPLACE "<semicolon>" ";" command "${command}")
        if(command MATCHES "^([a-z]+) ([0-9]+)$")
            set(verb ${CMAKE_MATCH_1})
            set(number ${CMAKE_MATCH_2})
            string(REGEX MATCH "\n${number}\t+([^\n]*)\n" shown "${session}")
            string(STRIP "${CMAKE_MATCH_1}" text)
            main_cpp_line("${text}" number)
            if(number EQUAL 0)
                file(REMOVE_RECURSE "${gdb_home}")
                message(FATAL_ERROR "the gdb session's line \"${text}\" is not in main.cpp")
            endif()
            set(command "${verb} ${number}")
        endif()
        # What a command examines is the whole array.
        string(REGEX REPLACE "^x/[0-9]+fg ${pointer}$" "x/${count}fg ${pointer}" command "${command}")
        string(REGEX REPLACE "^x/[0-9]+xb ${array}$" "x/${bytes}xb ${array}" command "${command}")
        list(APPEND commands "${command}")
        list(APPEND arguments -ex "echo <command>\\n" -ex "${command}")
    endforeach()
    run_gdb(typed ${arguments} "${debugged}")
    if(X86_64_GCC)
        run_gdb(disassembly -ex "disassemble /s main" "${debugged}")
    endif()
    # gdb has run for the last time: its folder goes before anything here
    # can stop the command, so no run leaves one behind.
    file(REMOVE_RECURSE "${gdb_home}")
    as_shown("${typed}" typed)
    string(REPLACE ";" "<semicolon>" typed "${typed}")
    string(REPLACE "<command>\n" ";" answers "${typed}")
    list(POP_FRONT answers)
    # The command that starts gdb, and what it says as it reads the program
    # and starts it, differ from system to system: the README gives each its
    # own line before the block.
    set(session "")
    foreach(command answer IN ZIP_LISTS commands answers)
        string(APPEND session "(gdb) ${command}\n${answer}")
    endforeach()
    string(REPLACE "<semicolon>" ";" session "${session}")
    readme_write_block("gdb session" "${session}")
else()
    list(APPEND not_done "the README's gdb blocks and x86-64 instructions: gdb is not installed")
endif()

# The page's recordings of main.cpp, one for each of PAGE_MACHINES, in that
# order, made by the recorder with main.cpp's lesson; a machine whose tools
# are not here keeps the recording it had.
set(recordings_file "${SOURCE_DIR}/docs/steps/recordings.js")
set(recorded_marker "// Recorded by recorder/runner.py: do not edit.\n")
if(EXISTS "${recordings_file}")
    file(READ "${recordings_file}" recordings_before)
else()
    set(recordings_before "")
endif()
# The part of recordings.js that is a machine's recording, or "".
function(committed_recording machine out)
    set(rest "${recordings_before}")
    set(${out} "" PARENT_SCOPE)
    string(LENGTH "${recorded_marker}" marker_length)
    while(NOT rest STREQUAL "")
        string(SUBSTRING "${rest}" ${marker_length} -1 after)
        string(FIND "${after}" "${recorded_marker}" next)
        if(next EQUAL -1)
            set(part "${rest}")
            set(rest "")
        else()
            math(EXPR next "${next} + ${marker_length}")
            string(SUBSTRING "${rest}" 0 ${next} part)
            string(SUBSTRING "${rest}" ${next} -1 rest)
        endif()
        string(FIND "${part}" "\"machine\":\"${machine}\"" at)
        if(NOT at EQUAL -1)
            set(${out} "${part}" PARENT_SCOPE)
            return()
        endif()
    endwhile()
endfunction()
if(PYTHON3)
    set(recordings "")
    string(REPLACE "|" ";" page_machines "${PAGE_MACHINES}")
    # Every machine is recorded at once: execute_process runs its commands
    # side by side, as a pipeline, and no recording reads its standard input
    # or writes to its standard output. One that fails is run again alone,
    # so that what it says is its own.
    set(recording_commands "")
    foreach(machine IN LISTS page_machines)
        if(machine STREQUAL "windows")
            string(REPLACE "|" ";" cpp_files "${WINDOWS_SOURCES}")
        else()
            string(REPLACE "|" ";" cpp_files "${SOURCES}")
        endif()
        list(POP_FRONT cpp_files main_file)
        set(also "")
        foreach(file IN LISTS cpp_files)
            list(APPEND also --with "${SOURCE_DIR}/${file}")
        endforeach()
        set(record_${machine} "${PYTHON3}" "${SOURCE_DIR}/recorder/runner.py"
            --layer "${SOURCE_DIR}/lesson/lesson.py" --facts "${FACTS}" --machine ${machine}
            ${also} "${SOURCE_DIR}/${main_file}" "${work}/${machine}.js")
        list(APPEND recording_commands COMMAND ${record_${machine}})
    endforeach()
    execute_process(${recording_commands} RESULTS_VARIABLE statuses ERROR_QUIET)
    foreach(machine status IN ZIP_LISTS page_machines statuses)
        if(NOT status EQUAL 0)
            execute_process(COMMAND ${record_${machine}} RESULT_VARIABLE status ERROR_VARIABLE said)
        endif()
        if(status EQUAL 0)
            file(READ "${work}/${machine}.js" recording)
        elseif(said MATCHES "runner.py: recording needs ([^\n]*), not installed here")
            committed_recording(${machine} recording)
            list(APPEND not_done "the page's recording on ${machine}: ${CMAKE_MATCH_1} not installed")
        else()
            message(FATAL_ERROR "recorder/runner.py could not record main.cpp on ${machine}:\n${said}")
        endif()
        string(APPEND recordings "${recording}")
    endforeach()
    if(NOT recordings STREQUAL recordings_before)
        copy_write(docs/steps/recordings.js "${recordings}")
    endif()
else()
    list(APPEND not_done "the page's recordings: python3 is not installed (recorder/runner.py records them)")
endif()

# The page's listing of main.cpp, which it shows without scripts.
copy_read(viewer/index.html page)
file(READ "${SOURCE_DIR}/main.cpp" main_text)
string(REPLACE "&" "&amp;" main_text "${main_text}")
string(REPLACE "<" "&lt;" main_text "${main_text}")
string(REPLACE ">" "&gt;" main_text "${main_text}")
string(REGEX REPLACE "\n$" "" main_text "${main_text}")
string(REGEX REPLACE "\n\n" "\n \n" main_text "${main_text}")
string(REGEX REPLACE "\n\n" "\n \n" main_text "${main_text}")
string(REPLACE "\n" "</li>\n    <li>" items "${main_text}")
set(listing_start "<!-- main.cpp, written by the copy command -->\n")
string(FIND "${page}" "${listing_start}" start)
string(FIND "${page}" "  <!-- end of main.cpp -->" end)
string(LENGTH "${listing_start}" length)
math(EXPR start "${start} + ${length}")
string(SUBSTRING "${page}" 0 ${start} listed)
string(SUBSTRING "${page}" ${end} -1 after_listing)
string(APPEND listed "  <ol class=\"source listing\" aria-label=\"main.cpp\">\n    <li>${items}</li>\n  </ol>\n"
    "${after_listing}")
if(NOT listed STREQUAL page)
    copy_write(viewer/index.html "${listed}")
endif()

# A listing of instructions written anew: each line found in main.cpp by
# its text, and each instruction from gdb's disassembly or the page's
# reading of the .exe where there is one, what it does kept by its place in
# the line.
function(write_listing what disassembly tool)
    readme_block("${what}" block)
    set(text "${block}")
    rename_variables(page_names)
    set(block "${text}")
    listing_entries("${block}" entries)
    set(rows "")
    set(widest 0)
    foreach(entry IN LISTS entries)
        string(REPLACE "|" ";" fields "${entry}")
        list(GET fields 0 kind)
        if(kind STREQUAL "line")
            list(GET fields 2 code)
            string(REPLACE "<semicolon>" ";" text "${code}")
            main_cpp_line("${text}" line)
            if(line EQUAL 0)
                message(FATAL_ERROR "${what}: \"${text}\" is not a line of main.cpp")
            endif()
            list(APPEND rows "line|${line}  ${code}")
            set(position 0)
            if(tool STREQUAL "page")
                page_exe_instructions(${line} compiled)
            elseif(NOT disassembly STREQUAL "")
                compiled_instructions("${disassembly}" ${tool} ${line} compiled)
            endif()
        elseif(kind STREQUAL "instruction")
            list(GET fields 1 instruction)
            list(GET fields 2 does)
            if(NOT disassembly STREQUAL "" OR tool STREQUAL "page")
                list(GET compiled ${position} instruction)
            endif()
            string(LENGTH "${instruction}" length)
            if(length GREATER widest)
                set(widest ${length})
            endif()
            list(APPEND rows "instruction|${instruction}|${does}")
            math(EXPR position "${position} + 1")
        endif()
    endforeach()
    math(EXPR column "${widest} + 4")
    set(listing "")
    foreach(row IN LISTS rows)
        string(REPLACE "|" ";" fields "${row}")
        list(GET fields 0 kind)
        list(GET fields 1 first)
        if(kind STREQUAL "line")
            string(APPEND listing "${first}\n")
        else()
            list(GET fields 2 does)
            string(LENGTH "${first}" length)
            math(EXPR pad "${column} - ${length}")
            string(REPEAT " " ${pad} blanks)
            string(APPEND listing "    ${first}${blanks}${does}\n")
        endif()
    endforeach()
    string(REPLACE "<semicolon>" ";" listing "${listing}")
    readme_write_block("${what}" "${listing}")
    set(readme "${readme}" PARENT_SCOPE)
endfunction()

# The Windows .exe's instructions of a line, as the recorder read them from
# its run into the page's recording: the line's first stretch in main.
copy_read(docs/steps/recordings.js recordings_before)
committed_recording(windows exe)
string(REGEX REPLACE "^.*window\\.arrayReportRecordings\\.push\\(" "" exe "${exe}")
string(REGEX REPLACE "\\);[ \n]*$" "" exe "${exe}")
function(page_exe_instructions line out)
    string(JSON functions LENGTH "${exe}" instructions)
    math(EXPR last_function "${functions} - 1")
    foreach(k RANGE ${last_function})
        string(JSON name GET "${exe}" instructions ${k} function)
        if(name MATCHES "^main[(]")
            set(f ${k})
            break()
        endif()
    endforeach()
    string(JSON count LENGTH "${exe}" instructions ${f} code)
    math(EXPR last "${count} - 1")
    set(instructions "")
    foreach(k RANGE ${last})
        string(JSON at GET "${exe}" instructions ${f} code ${k} 1)
        if(at EQUAL line)
            string(JSON instruction GET "${exe}" instructions ${f} code ${k} 2)
            list(APPEND instructions "${instruction}")
        elseif(instructions)
            break()
        endif()
    endforeach()
    if(NOT instructions)
        message(FATAL_ERROR "docs/steps/recordings.js's windows recording has no instruction at line ${line}")
    endif()
    set(${out} "${instructions}" PARENT_SCOPE)
endfunction()
write_listing("the two reads in the Windows .exe" "" page)
if(GDB AND DEBUGGABLE AND X86_64_GCC)
    write_listing("the two reads on x86-64" "${disassembly}" gdb)
else()
    write_listing("the two reads on x86-64" "" none)
    if(NOT X86_64_GCC)
        list(APPEND not_done "the instructions on x86-64: this build is not GCC's on x86-64")
    endif()
endif()

# The exercises' outputs, each built as the README shows, and on 32-bit x86
# where the README shows that machine's answer too.
read_exercises(exercises)
foreach(exercise IN LISTS exercises)
    if(NOT exercise_${exercise}_kind STREQUAL "output")
        continue()
    endif()
    foreach(machine native i686)
        if(machine STREQUAL "native")
            set(what "exercise ${exercise}")
            set(compiler "${GXX}")
        else()
            set(what "exercise ${exercise} on 32-bit x86")
            set(compiler "${GXX_I686}")
        endif()
        readme_block("${what}" shown)
        if(shown STREQUAL "")
            continue()
        endif()
        # A compiler find_program did not find is named *-NOTFOUND, which
        # if() takes as false only on its own, not with -static after it.
        if(NOT compiler)
            list(APPEND not_done "the README's ${what}: no compiler for it is installed")
            continue()
        endif()
        set(compile "${compiler}")
        if(machine STREQUAL "i686")
            list(APPEND compile -static)
        endif()
        execute_process(COMMAND ${compile} -std=c++17 -Wall -o "${work}/${exercise}"
            "${SOURCE_DIR}/exercises/${exercise}.cpp" RESULT_VARIABLE status ERROR_VARIABLE errors)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "exercises/${exercise}.cpp does not build:\n${errors}")
        endif()
        run_clean(answer "" "${work}/${exercise}")
        readme_write_block("${what}" "${answer}")
    endforeach()
endforeach()

if(NOT readme STREQUAL readme_before)
    copy_write(README.md "${readme}")
endif()
update_worksheet()
page_copies()

# Everything is rendered: each file is put beside the one it replaces, and
# then every one takes its place.
get_property(written GLOBAL PROPERTY copies_staged)
foreach(file IN LISTS written)
    file(COPY_FILE "${staged}/${file}" "${SOURCE_DIR}/${file}.update-copies")
endforeach()
foreach(file IN LISTS written)
    file(RENAME "${SOURCE_DIR}/${file}.update-copies" "${SOURCE_DIR}/${file}")
    message("wrote ${file}")
endforeach()

foreach(left IN LISTS not_done)
    message("left as it was: ${left}")
endforeach()
