# The printable worksheet, docs/worksheet.html, made from the README's
# exercises: each one's question and program with room for the learner's
# prediction, as many lines as its answer has; and its answers, in a file of
# their own, docs/worksheet-answers.html, since a double-sided print would
# put them on the back of the last question. The copies' command writes
# both, and their check names each that is no longer what would be written. Included by update_copies.cmake, after readme.cmake; reads
# readme and SOURCE_DIR.

# Text as HTML: <, > and & escaped.
function(worksheet_escaped text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A paragraph of the README as HTML: `code` and **bold** as they show. A
# line may break between the words of a piece of code, never inside one,
# where a browser would break after a hyphen, as in "g++ -" and "Wall".
function(worksheet_inline text out)
    string(REGEX REPLACE "<!--/?exercise[^>]*-->" "" text "${text}")
    worksheet_escaped("${text}" text)
    string(REPLACE ";" "<semicolon>" text "${text}")
    string(REGEX MATCHALL "`[^`]+`" pieces "${text}")
    foreach(piece IN LISTS pieces)
        string(REGEX REPLACE "^`(.*)`$" "\\1" code "${piece}")
        if(code MATCHES " ")
            string(REGEX REPLACE "([^ ]+)" "<span>\\1</span>" code "${code}")
            string(REPLACE "${piece}" "<code class=\"words\">${code}</code>" text "${text}")
        else()
            string(REPLACE "${piece}" "<code>${code}</code>" text "${text}")
        endif()
    endforeach()
    string(REPLACE "<semicolon>" ";" text "${text}")
    string(REGEX REPLACE "\\*\\*([^*]+)\\*\\*" "<strong>\\1</strong>" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A stretch of the README as HTML: its paragraphs and its fenced blocks,
# without the tests' markers.
function(worksheet_markdown text out)
    lines_of("${text}" lines)
    set(html "")
    set(paragraph "")
    set(in_block OFF)
    set(in_guide_only OFF)
    foreach(line IN LISTS lines)
        string(REPLACE "<semicolon>" ";" line "${line}")
        # What only the Windows kit's guide says is a comment to the
        # README's readers, and so to the sheet's.
        if(line STREQUAL "<!-- in the Windows guide only:")
            set(in_guide_only ON)
        elseif(in_guide_only)
            if(line STREQUAL "-->")
                set(in_guide_only OFF)
            endif()
            continue()
        endif()
        if(line MATCHES "^```")
            if(in_block)
                string(APPEND html "</pre>\n")
                set(in_block OFF)
            else()
                string(APPEND html "<pre>")
                set(in_block ON)
            endif()
        elseif(in_block)
            worksheet_escaped("${line}" line)
            string(APPEND html "${line}\n")
        elseif(line STREQUAL "" OR line MATCHES "^<!--")
            if(NOT paragraph STREQUAL "")
                worksheet_inline("${paragraph}" paragraph)
                string(APPEND html "<p>${paragraph}</p>\n")
                set(paragraph "")
            endif()
        elseif(paragraph STREQUAL "")
            set(paragraph "${line}")
        else()
            string(APPEND paragraph " ${line}")
        endif()
    endforeach()
    if(NOT paragraph STREQUAL "")
        worksheet_inline("${paragraph}" paragraph)
        string(APPEND html "<p>${paragraph}</p>\n")
    endif()
    string(REPLACE "</pre>\n<pre>" "</pre>\n\n<pre>" html "${html}")
    set(${out} "${html}" PARENT_SCOPE)
endfunction()

# The worksheet and its answers, from the README's exercises in the order
# tests/exercises.txt lists them, which must be the README's.
function(worksheet_html out answers_out)
    read_exercises(names)
    set(questions "")
    set(answers "")
    set(number 0)
    foreach(name IN LISTS names)
        math(EXPR number "${number} + 1")
        string(FIND "${readme}" "\n**${number}. " at)
        if(at EQUAL -1)
            message(FATAL_ERROR "README.md has no exercise ${number}")
        endif()
        string(SUBSTRING "${readme}" ${at} -1 rest)
        set(opening "\n<details>\n<summary>Answer</summary>\n")
        string(LENGTH "${opening}" opening_length)
        string(FIND "${rest}" "${opening}" open)
        string(FIND "${rest}" "\n</details>\n" close)
        if(open EQUAL -1 OR close LESS open)
            message(FATAL_ERROR "README.md's exercise ${number} has no answer behind \"Answer\"")
        endif()
        string(SUBSTRING "${rest}" 0 ${open} question)
        math(EXPR start "${open} + ${opening_length}")
        math(EXPR length "${close} - ${start}")
        string(SUBSTRING "${rest}" ${start} ${length} answer)
        string(FIND "${question}" "exercises/${name}.cpp" named)
        if(named EQUAL -1)
            message(FATAL_ERROR "README.md's exercise ${number} is not exercises/${name}.cpp, "
                "which tests/exercises.txt lists as number ${number}")
        endif()
        string(REGEX MATCH "^\n\\*\\*(([^*]|\\*[^*])+)\\*\\*" title "${question}")
        string(LENGTH "${CMAKE_MATCH_0}" skip)
        string(REGEX REPLACE "\\.$" "" title "${CMAKE_MATCH_1}")
        string(SUBSTRING "${question}" ${skip} -1 question)
        string(STRIP "${question}" question)
        worksheet_inline("${title}" title)
        worksheet_markdown("${question}" question)
        worksheet_markdown("${answer}" answer)
        file(READ "${SOURCE_DIR}/exercises/${name}.cpp" source)
        worksheet_escaped("${source}" source)
        # Room for as many lines as the answer's first block has, and for
        # three at least.
        string(REGEX MATCH "<pre>([^<]*)</pre>" block "${answer}")
        string(REGEX MATCHALL "\n" newlines "${CMAKE_MATCH_1}")
        list(LENGTH newlines lines)
        if(lines LESS 3)
            set(lines 3)
        endif()
        set(asked "What it prints, or why it does not build:")
        if(exercise_${name}_kind STREQUAL "solution")
            set(asked "Your function:")
        elseif(exercise_${name}_kind STREQUAL "warning")
            set(asked "What the compiler says, and what it prints:")
        endif()
        string(APPEND questions "<section class=\"exercise\">\n<h2>${title}</h2>\n${question}"
            "<pre class=\"program\">${source}</pre>\n"
            "<div class=\"prediction\" style=\"--lines: ${lines}\">${asked}</div>\n</section>\n")
        string(APPEND answers "<section class=\"answer\">\n<h3>${title}</h3>\n${answer}</section>\n")
    endforeach()
    set(style "<style>
  body { font: 10pt/1.35 system-ui, \"Segoe UI\", \"DejaVu Sans\", Helvetica, Arial, sans-serif; color: #000; background: #fff; max-width: 46rem; margin: 1rem auto; padding: 0 1rem; }
  h1 { font-size: 16pt; margin: 0 0 0.3rem; }
  h2 { font-size: 11pt; margin: 0 0 0.2rem; }
  h3 { font-size: 11pt; margin: 0.8rem 0 0.2rem; }
  p { margin: 0.3rem 0; }
  code, pre { font-family: ui-monospace, Menlo, Consolas, \"DejaVu Sans Mono\", monospace; font-size: 8.5pt; }
  h2 code, h3 code { font-size: inherit; }
  code, code.words span { white-space: nowrap; }
  code.words { white-space: normal; }
  pre { white-space: pre-wrap; overflow-wrap: anywhere; tab-size: 4; line-height: 1.1; margin: 0.25rem 0; padding: 0.15rem 0.5rem; border-left: 2px solid #888; }
  .name { margin: 0.8rem 0 1rem; }
  .exercise { margin: 0 0 0.8rem; break-inside: avoid; }
  .prediction { break-inside: avoid; border: 1px solid #000; min-height: calc(0.1cm + (var(--lines) + 1) * 0.5cm); padding: 0.2rem 0.4rem; font-size: 9pt; color: #444; }
  .answer { break-inside: avoid; }
  @page { margin: 15mm; @bottom-center { content: \"page \" counter(page) \" of \" counter(pages); font: 9pt system-ui, sans-serif; } }
  @media print { body { max-width: none; margin: 0; padding: 0; } }
</style>")
    # A sheet that comes loose from the others still says whose it is: the
    # name is asked for on every page but the first, which asks it itself.
    set(sheet_style "<style>
  @page { @top-right { content: \"Name: ______________________________\"; font: 9pt system-ui, sans-serif; } }
  @page :first { @top-right { content: none; } }
</style>")
    set(${out} "<!doctype html>
<html lang=\"en\">
<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">
<title>array-report: exercises on pointers and arrays</title>
<!-- Written from README.md and exercises/ by the copies' command: do not edit. -->
${style}
${sheet_style}
</head>
<body>
<main>
<h1>Pointers and arrays: exercises</h1>
<p class=\"name\">Name: ______________________________</p>
<p>Each exercise is a small program of array-report's. Read it, and write in its box what you think it prints, or why it will not build, before you build and run it. The answers are a page of their own, <a href=\"worksheet-answers.html\">worksheet-answers.html</a>, printed apart.</p>
${questions}</main>
</body>
</html>
" PARENT_SCOPE)
    set(${answers_out} "<!doctype html>
<html lang=\"en\">
<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">
<title>array-report: answers to the exercises on pointers and arrays</title>
<!-- Written from README.md and exercises/ by the copies' command: do not edit. -->
${style}
</head>
<body>
<main class=\"answers\">
<h1>Pointers and arrays: answers</h1>
<p>The answers to <a href=\"worksheet.html\">the worksheet</a>'s exercises, each checked against what its program really does.</p>
${answers}</main>
</body>
</html>
" PARENT_SCOPE)
endfunction()

# docs/worksheet.html and docs/worksheet-answers.html written anew, or, in
# the copies' check, each named as stale where it is not what would be
# written.
function(update_worksheet)
    worksheet_html(sheet answers)
    foreach(file sheet answers)
        if(file STREQUAL "sheet")
            set(name "docs/worksheet.html")
        else()
            set(name "docs/worksheet-answers.html")
        endif()
        set(was "")
        if(EXISTS "${SOURCE_DIR}/${name}")
            file(READ "${SOURCE_DIR}/${name}" was)
        endif()
        if("${${file}}" STREQUAL "${was}")
            continue()
        endif()
        if(MODE STREQUAL "write")
            copy_write("${name}" "${${file}}")
        else()
            list(APPEND stale "${name}")
        endif()
    endforeach()
    set(stale "${stale}" PARENT_SCOPE)
endfunction()
