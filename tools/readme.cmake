# What the checks read of README.md and of the project's other files, in one
# place: the block after a line <!-- checked by the tests: WHAT -->, the
# listing of a line's instructions that some blocks hold, the exercises in
# tests/exercises.txt, the expected output, what the build read of main.cpp
# (facts.json, which cmake/facts.cmake writes) and a compiler's
# disassembly. The build reads them here and hands the C++ cases what it
# read; the scripts that run as tests and update_copies.cmake, which writes
# the blocks, include it. Needs SOURCE_DIR, and FACTS for main.cpp's lines.

file(READ "${SOURCE_DIR}/README.md" readme)

# The lines of a text as a list, empty ones kept; a semicolon, which would
# split them, stands as <semicolon>.
function(lines_of text out)
    string(REPLACE ";" "<semicolon>" text "${text}")
    string(REPLACE "\n" ";" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Where the block marked WHAT starts in readme, after its opening fence, and
# where its closing fence starts; -1 where README.md has no such block.
function(readme_block_span what start_out end_out)
    set(${start_out} -1 PARENT_SCOPE)
    set(marker "<!-- checked by the tests: ${what} -->\n```")
    string(FIND "${readme}" "${marker}" at)
    if(at EQUAL -1)
        return()
    endif()
    string(LENGTH "${marker}" length)
    math(EXPR fence "${at} + ${length}")
    string(SUBSTRING "${readme}" ${fence} -1 rest)
    string(FIND "${rest}" "\n" newline)
    math(EXPR body "${fence} + ${newline} + 1")
    string(SUBSTRING "${readme}" ${body} -1 rest)
    string(FIND "\n${rest}" "\n```\n" end)
    if(end EQUAL -1)
        return()
    endif()
    math(EXPR end "${body} + ${end}")
    set(${start_out} ${body} PARENT_SCOPE)
    set(${end_out} ${end} PARENT_SCOPE)
endfunction()

# The block marked WHAT, without its fences, or "" where README.md has none.
function(readme_block what out)
    readme_block_span("${what}" start end)
    set(${out} "" PARENT_SCOPE)
    if(start EQUAL -1)
        return()
    endif()
    math(EXPR length "${end} - ${start}")
    string(SUBSTRING "${readme}" ${start} ${length} block)
    set(${out} "${block}" PARENT_SCOPE)
endfunction()

# The two commands of the Windows block marked WHAT, as a learner types
# them at the prompt ("> "): the build, its "g++ " taken off, and the run.
# Stops with MISSING where the block has not exactly two.
function(readme_windows_commands what missing build_out run_out)
    readme_block("${what}" commands)
    string(REGEX MATCHALL "> [^\n]+" commands "${commands}")
    list(LENGTH commands count)
    if(NOT count EQUAL 2)
        message(FATAL_ERROR "${missing}")
    endif()
    list(GET commands 0 build)
    list(GET commands 1 run)
    string(REGEX REPLACE "^> g\\+\\+ " "" build "${build}")
    string(REGEX REPLACE "^> " "" run "${run}")
    set(${build_out} "${build}" PARENT_SCOPE)
    set(${run_out} "${run}" PARENT_SCOPE)
endfunction()

# readme with the block marked WHAT written as CONTENT.
function(readme_write_block what content)
    readme_block_span("${what}" start end)
    if(start EQUAL -1)
        message(FATAL_ERROR "README.md has no block marked ${what}")
    endif()
    string(SUBSTRING "${readme}" 0 ${start} before)
    string(SUBSTRING "${readme}" ${end} -1 after)
    set(readme "${before}${content}${after}" PARENT_SCOPE)
endfunction()

# What every block is marked with, in the order the README shows them.
function(readme_block_names out)
    string(REGEX MATCHALL "<!-- checked by the tests: [^>\n]+ -->\n```" markers "${readme}")
    set(names "")
    foreach(marker IN LISTS markers)
        string(REGEX REPLACE "^<!-- checked by the tests: (.*) -->\n```$" "\\1" name "${marker}")
        list(APPEND names "${name}")
    endforeach()
    set(${out} "${names}" PARENT_SCOPE)
endfunction()

# A listing of instructions, as the README shows them: "23  CODE", a line of
# main.cpp by its number and text, then each of its first instructions
# indented by four, mnemonic and operands one blank apart, and after two
# blanks or more what it does. As a list of entries, each "line|N|CODE" or
# "instruction|TEXT|WHAT IT DOES", semicolons as <semicolon>; an entry that
# is neither is "neither|LINE".
function(listing_entries block out)
    lines_of("${block}" lines)
    set(entries "")
    foreach(line IN LISTS lines)
        if(line STREQUAL "")
            continue()
        elseif(line MATCHES "^([0-9]+)  (.*)$")
            list(APPEND entries "line|${CMAKE_MATCH_1}|${CMAKE_MATCH_2}")
        elseif(line MATCHES "^    ([^ ]+( [^ ]+)?)( +(.*))?$")
            list(APPEND entries "instruction|${CMAKE_MATCH_1}|${CMAKE_MATCH_4}")
        else()
            list(APPEND entries "neither|${line}")
        endif()
    endforeach()
    set(${out} "${entries}" PARENT_SCOPE)
endfunction()

# What main.cpp holds, as the build read it into FACTS (facts.json): the
# JSON value at the path of keys and indexes given, as OUT.
function(main_cpp_fact out)
    file(READ "${FACTS}" facts)
    string(JSON value GET "${facts}" ${ARGN})
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# The number of the line of main.cpp, among those the build read, whose
# text, blanks around it left out, is CODE; 0 where there is none.
function(main_cpp_line code out)
    file(READ "${FACTS}" facts)
    set(paths "")
    string(JSON named LENGTH "${facts}" lines)
    math(EXPR last "${named} - 1")
    foreach(k RANGE ${last})
        string(JSON name MEMBER "${facts}" lines ${k})
        list(APPEND paths "lines|${name}")
    endforeach()
    foreach(group loops reads)
        string(JSON count LENGTH "${facts}" ${group})
        math(EXPR last "${count} - 1")
        foreach(k RANGE ${last})
            list(APPEND paths "${group}|${k}")
        endforeach()
    endforeach()
    foreach(path IN LISTS paths)
        string(REPLACE "|" ";" path "${path}")
        string(JSON text GET "${facts}" ${path} text)
        if(text STREQUAL code)
            string(JSON number GET "${facts}" ${path} number)
            set(${out} ${number} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${out} 0 PARENT_SCOPE)
endfunction()

# The instructions of line LINE of main.cpp in a disassembly, the first time
# the line comes, each as "mnemonic operands" without the tool's comments:
# gdb's `disassemble /s` (TOOL gdb) or objdump's `-d -l` (TOOL objdump).
function(compiled_instructions disassembly tool line out)
    set(${out} "" PARENT_SCOPE)
    if(tool STREQUAL "gdb")
        string(REGEX MATCH "\n${line}\t[^\n]*\n(([ ]+0x[^\n]*\n)*)" section "${disassembly}")
        string(REGEX MATCHALL ">:\t[^\n]+" found "${CMAKE_MATCH_1}")
    else()
        string(REGEX MATCH "main\\.cpp:${line}\n([^/]*)" section "${disassembly}")
        string(REGEX MATCHALL "\t[^\n]+" found "${CMAKE_MATCH_1}")
    endif()
    set(instructions "")
    foreach(instruction IN LISTS found)
        string(REGEX REPLACE "^>?:?\t" "" instruction "${instruction}")
        string(REGEX REPLACE "#.*" "" instruction "${instruction}")
        string(STRIP "${instruction}" instruction)
        string(REGEX REPLACE " +" " " instruction "${instruction}")
        list(APPEND instructions "${instruction}")
    endforeach()
    set(${out} "${instructions}" PARENT_SCOPE)
endfunction()

# Where a listing and main.cpp with its disassembly part: one line of text
# for each, "" where they agree.
function(listing_differences block disassembly tool out)
    listing_entries("${block}" entries)
    set(failures "")
    set(line 0)
    foreach(entry IN LISTS entries)
        string(REPLACE "|" ";" fields "${entry}")
        list(GET fields 0 kind)
        list(GET fields 1 text)
        if(kind STREQUAL "line")
            set(line ${text})
            list(GET fields 2 code)
            string(REPLACE "<semicolon>" ";" code "${code}")
            main_cpp_line("${code}" number)
            if(NOT number EQUAL line)
                string(APPEND failures
                    "the listing names \"${code}\" line ${line}, and main.cpp has it at line ${number}\n")
            endif()
            compiled_instructions("${disassembly}" ${tool} ${line} compiled)
            set(position 0)
        elseif(kind STREQUAL "instruction")
            list(LENGTH compiled count)
            set(got "(none)")
            if(position LESS count)
                list(GET compiled ${position} got)
            endif()
            if(NOT got STREQUAL text)
                string(APPEND failures
                    "line ${line}, instruction ${position}: compiled \"${got}\", listed \"${text}\"\n")
            endif()
            math(EXPR position "${position} + 1")
        else()
            string(APPEND failures "not a line or an instruction: ${text}\n")
        endif()
    endforeach()
    set(${out} "${failures}" PARENT_SCOPE)
endfunction()

# The exercises as tests/exercises.txt lists them: for each, NAME, KIND and
# CULPRIT as exercise_<NAME>_kind and exercise_<NAME>_culprit, and the
# names, in order, as OUT.
function(read_exercises out)
    file(READ "${SOURCE_DIR}/tests/exercises.txt" entries)
    lines_of("${entries}" entries)
    set(names "")
    foreach(entry IN LISTS entries)
        string(REPLACE "<semicolon>" ";" entry "${entry}")
        if(entry STREQUAL "" OR entry MATCHES "^#")
            continue()
        endif()
        if(NOT entry MATCHES "^([a-z_]+) (output|compile-error|sanitizer-report|solution) ?(.*)$")
            message(FATAL_ERROR "tests/exercises.txt: not an exercise: ${entry}")
        endif()
        list(APPEND names ${CMAKE_MATCH_1})
        set(exercise_${CMAKE_MATCH_1}_kind ${CMAKE_MATCH_2} PARENT_SCOPE)
        set(exercise_${CMAKE_MATCH_1}_culprit "${CMAKE_MATCH_3}" PARENT_SCOPE)
    endforeach()
    set(${out} "${names}" PARENT_SCOPE)
endfunction()

# The number of the first line of TEXT that holds WHAT; 0 where none does.
function(line_holding text what out)
    lines_of("${text}" lines)
    string(REPLACE ";" "<semicolon>" what "${what}")
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        string(FIND "${line}" "${what}" at)
        if(NOT at EQUAL -1)
            set(${out} ${number} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${out} 0 PARENT_SCOPE)
endfunction()

# Where a compiler's rejection of an exercise parts from the README's
# answer, the exercise's block "COMPILER: MESSAGE" lines: it must fail, on
# the line that holds the exercise's culprit, as FILE:LINE, and say each
# message shown for COMPILER (as the README names it: g++, clang++). One
# line of text for each, "" where they agree.
function(compile_error_differences exercise compiler status errors out)
    read_exercises(names)
    readme_block("exercise ${exercise}" answer)
    file(READ "${SOURCE_DIR}/exercises/${exercise}.cpp" source)
    line_holding("${source}" "${exercise_${exercise}_culprit}" line)
    set(failures "")
    if(status EQUAL 0)
        string(APPEND failures "${compiler} compiles exercises/${exercise}.cpp\n")
    endif()
    if(line EQUAL 0)
        string(APPEND failures "exercises/${exercise}.cpp holds no ${exercise_${exercise}_culprit}\n")
    elseif(NOT errors MATCHES "exercises/${exercise}\\.cpp:${line}([^0-9]|$)")
        string(APPEND failures "${compiler} does not point at exercises/${exercise}.cpp:${line}\n")
    endif()
    string(REGEX MATCHALL "(^|\n)[^:\n]+: [^\n]+" shown "${answer}")
    foreach(message IN LISTS shown)
        string(REGEX REPLACE "^\n" "" message "${message}")
        string(FIND "${message}" "${compiler}: " prefix)
        if(NOT prefix EQUAL 0)
            continue()
        endif()
        string(LENGTH "${compiler}: " length)
        string(SUBSTRING "${message}" ${length} -1 message)
        string(FIND "${errors}" "${message}" found)
        if(found EQUAL -1)
            string(APPEND failures "${compiler} does not say \"${message}\"\n")
        endif()
    endforeach()
    if(failures)
        string(APPEND failures "${compiler} said:\n${errors}")
    endif()
    set(${out} "${failures}" PARENT_SCOPE)
endfunction()

# An exercise that the learner completes, with the README's answer in it:
# the answer, a function whose first line is the exercise's culprit, put in
# place of the function handed out, from that line to its closing brace.
function(exercise_with_answer exercise out)
    read_exercises(names)
    readme_block("exercise ${exercise}" answer)
    file(READ "${SOURCE_DIR}/exercises/${exercise}.cpp" source)
    string(FIND "${source}" "\n${exercise_${exercise}_culprit}\n{\n" start)
    string(SUBSTRING "${source}" ${start} -1 rest)
    string(FIND "${rest}" "\n}\n" end)
    if(start EQUAL -1 OR end EQUAL -1 OR answer STREQUAL "")
        message(FATAL_ERROR "exercises/${exercise}.cpp has no function ${exercise_${exercise}_culprit}, or README.md no answer for it")
    endif()
    math(EXPR start "${start} + 1")
    math(EXPR end "${end} + 3")
    string(SUBSTRING "${source}" 0 ${start} before)
    string(SUBSTRING "${rest}" ${end} -1 after)
    set(${out} "${before}${answer}${after}" PARENT_SCOPE)
endfunction()

# Each exercise that tests/exercises.txt lists without an answer in
# README.md, or with an empty one (its own, or its 32-bit x86 one), as one
# line of text naming it; "" where every one has its answer.
function(exercise_answer_faults out)
    read_exercises(names)
    set(faults "")
    foreach(name IN LISTS names)
        foreach(what "exercise ${name}" "exercise ${name} on 32-bit x86")
            readme_block_span("${what}" start end)
            if(start EQUAL -1)
                if(what STREQUAL "exercise ${name}")
                    string(APPEND faults "README.md has no answer block for exercise ${name}\n")
                endif()
            elseif(start EQUAL end)
                string(APPEND faults "README.md's block \"${what}\" is empty: write the answer to exercise ${name}\n")
            endif()
        endforeach()
    endforeach()
    set(${out} "${faults}" PARENT_SCOPE)
endfunction()

# What the program must print, and the title it must set, as the tests hold
# them: OUTPUT_OUT the lines, each ended by '\n', TITLE_OUT the title. Where
# they are is expected_output_file and expected_title_file, from the top of
# the source tree.
set(expected_output_file tests/expected/output.txt)
set(expected_title_file tests/expected/title.txt)
function(read_expected output_out title_out)
    file(READ "${SOURCE_DIR}/${expected_output_file}" output)
    file(STRINGS "${SOURCE_DIR}/${expected_title_file}" title LIMIT_COUNT 1)
    if(NOT output MATCHES "\n$" OR title STREQUAL "")
        message(FATAL_ERROR "${expected_output_file} must end its last line, and ${expected_title_file} hold a title")
    endif()
    set(${output_out} "${output}" PARENT_SCOPE)
    set(${title_out} "${title}" PARENT_SCOPE)
endfunction()

# The file written where it does not already hold the content, so that what
# depends on it is not built again for nothing.
function(write_if_changed path content)
    set(was "")
    if(EXISTS "${path}")
        file(READ "${path}" was)
    endif()
    if(NOT content STREQUAL was)
        file(WRITE "${path}" "${content}")
    endif()
endfunction()

# For the C++ cases: every block of README.md by what it is marked with, the
# exercises, and the command that brings the copies in line, in a header
# that docs.h includes.
function(write_readme_data path command)
    set(header "// README.md's checked blocks and tests/exercises.txt, as the build read\n")
    string(APPEND header "// them with tools/readme.cmake. Written by the build: do not edit.\n\n")
    string(APPEND header "namespace readme_data {\n\n")
    string(APPEND header "inline constexpr const char *update_copies = \"${command}\";\n\n")
    string(APPEND header "inline constexpr Block blocks[] = {\n")
    readme_block_names(names)
    foreach(name IN LISTS names)
        readme_block("${name}" block)
        string(APPEND header "        {\"${name}\", R\"readme(${block})readme\"},\n")
    endforeach()
    string(APPEND header "};\n\ninline constexpr Exercise exercises[] = {\n")
    read_exercises(names)
    foreach(name IN LISTS names)
        string(APPEND header "        {\"${name}\", \"${exercise_${name}_kind}\", "
            "R\"readme(${exercise_${name}_culprit})readme\"},\n")
    endforeach()
    string(APPEND header "};\n\n} // namespace readme_data\n")
    write_if_changed("${path}" "${header}")
endfunction()
