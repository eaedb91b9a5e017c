# What the Windows scripts read of README.md, from SOURCE_DIR: the block
# after a line <!-- checked by the tests: WHAT -->, without its fences.

file(READ "${SOURCE_DIR}/README.md" readme)

# The block marked WHAT, or "" where README.md has none.
function(readme_block what out)
    set(${out} "" PARENT_SCOPE)
    string(FIND "${readme}" "<!-- checked by the tests: ${what} -->\n```" at)
    if(at EQUAL -1)
        return()
    endif()
    string(SUBSTRING "${readme}" ${at} -1 rest)
    string(FIND "${rest}" "\n" newline)
    math(EXPR body "${newline} + 1")
    string(SUBSTRING "${rest}" ${body} -1 rest)
    string(FIND "${rest}" "\n" newline)
    math(EXPR body "${newline} + 1")
    string(SUBSTRING "${rest}" ${body} -1 rest)
    string(FIND "${rest}" "```\n" end)
    string(SUBSTRING "${rest}" 0 ${end} block)
    set(${out} "${block}" PARENT_SCOPE)
endfunction()
