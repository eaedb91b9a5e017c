# The program's sources and a learner's likely edits of main.cpp, each built
# twice: with the program's platform file, and as an ordinary C++ program
# whose title call does nothing. ordinary_cout_test.cpp holds their writes
# to standard output to be the same. The edits are made here from main.cpp
# as it stands, so that they follow it.

# Each edit: what main.cpp holds and what replaces it, then the next such
# pair, each piece ended by a |. The lines are found as the build read them
# (facts.json): the pointer's assignment, and the array's section, which
# the second header opens.
file(READ ${ARRAY_REPORT_FACTS} cout_facts)
string(JSON cout_assignment GET "${cout_facts}" lines assignment text)
string(JSON cout_array GET "${cout_facts}" names array)
set(cout_second_header "\tstd::cout << \"Array values using ${cout_array} as address \"")
set(cout_edit_AsItIs "")
set(cout_edit_Newlines "std::endl|'\\n'|")
set(cout_edit_PrintfBetweenLines
    "#include <iostream>|#include <cstdio>\n#include <iostream>|${cout_assignment}|${cout_assignment}\n\tstd::printf(\"the pointer is set\\n\");|")
set(cout_edit_UnsyncedMidway
    "${cout_second_header}|\tstd::cout << \"switching: \";\n\tstd::ios::sync_with_stdio(false);\n${cout_second_header}|")

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/main.cpp)
file(READ ${PROJECT_SOURCE_DIR}/main.cpp main_source)
set(cout_builds "")
foreach(name AsItIs Newlines PrintfBetweenLines UnsyncedMidway)
    set(source "${main_source}")
    set(pieces "${cout_edit_${name}}")
    while(NOT pieces STREQUAL "")
        string(FIND "${pieces}" "|" end)
        string(SUBSTRING "${pieces}" 0 ${end} from)
        math(EXPR end "${end} + 1")
        string(SUBSTRING "${pieces}" ${end} -1 pieces)
        string(FIND "${pieces}" "|" end)
        string(SUBSTRING "${pieces}" 0 ${end} to)
        math(EXPR end "${end} + 1")
        string(SUBSTRING "${pieces}" ${end} -1 pieces)
        string(FIND "${source}" "${from}" found)
        if(found EQUAL -1)
            message(FATAL_ERROR "main.cpp no longer holds \"${from}\", which the edit ${name} replaces")
        endif()
        string(REPLACE "${from}" "${to}" source "${source}")
    endwhile()
    set(edited ${CMAKE_CURRENT_BINARY_DIR}/cout/${name}/main.cpp)
    file(CONFIGURE OUTPUT ${edited} CONTENT "${source}" @ONLY)
    # main.cpp as it is, with the platform file, is the program under test.
    set(builds ordinary)
    set(program "")
    if(NOT name STREQUAL "AsItIs")
        list(APPEND builds program)
        set(program "$<TARGET_FILE:cout-program-${name}>")
    endif()
    foreach(build IN LISTS builds)
        if(build STREQUAL "program")
            set(rest ${PROJECT_SOURCE_DIR}/platform_posix.cpp)
        else()
            set(rest ${CMAKE_CURRENT_SOURCE_DIR}/posix/title_that_does_nothing.cpp)
        endif()
        add_executable(cout-${build}-${name} ${edited} ${rest})
        target_include_directories(cout-${build}-${name} PRIVATE ${PROJECT_SOURCE_DIR})
        target_link_libraries(cout-${build}-${name} PRIVATE array_report_defaults)
        add_dependencies(array-report-tests cout-${build}-${name})
    endforeach()
    string(APPEND cout_builds
        "    {\"${name}\", \"${program}\", \"$<TARGET_FILE:cout-ordinary-${name}>\"},\n")
endforeach()
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/$<CONFIG>/cout_builds.h CONTENT
"// What ordinary_cout.cmake built: each edit of main.cpp, with the program's
// platform file and as an ordinary program.

#ifndef ARRAY_REPORT_TESTS_COUT_BUILDS_H
#define ARRAY_REPORT_TESTS_COUT_BUILDS_H

namespace cout_builds {

// The program is \"\" for main.cpp as it is: the program under test.
struct Build {
    const char *edit;
    const char *program;
    const char *ordinary;
};

inline constexpr Build all[] = {
${cout_builds}};

} // namespace cout_builds

#endif
")
