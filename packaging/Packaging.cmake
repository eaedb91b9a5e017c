# What an install holds beside the program, and the packages CPack makes of
# it: a .deb and a .tar.gz on Linux, a .zip on Windows. Two builds of one
# commit give the same bytes: file times come from SOURCE_DATE_EPOCH, which
# is the commit's time unless the caller sets it, directories are made
# readable by all whatever the builder's umask (the scripts cpack runs
# before and after packing see to it), and the program is built the same
# twice (its target in CMakeLists.txt says how). Each package gets a SHA-256
# file beside it.

include(GNUInstallDirs)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)

# The page that steps through the recorded runs, which opens from the
# folder it is installed in; it shows the picture from the folder above.
file(GLOB step_by_step_page CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/docs/steps/*.html ${PROJECT_SOURCE_DIR}/docs/steps/*.css
    ${PROJECT_SOURCE_DIR}/docs/steps/*.js)

if(WIN32)
    # A Windows learner unpacks the .zip and finds a kit in one folder: the
    # program, a short README, the guide, which is README.md as text with
    # its answers at the end (Guide.cmake), with the exercises it answers and the files its links lead to, where its links
    # say (docs/), and the program's sources, which the guide's line for
    # MinGW-w64 builds in that folder.
    install(TARGETS array-report RUNTIME DESTINATION .)
    # The short README marks the facts it states for the copy command,
    # {fact:NAME}VALUE{/fact}, and the exercises it numbers,
    # {exercise:NAME}N{/exercise}; the learner's copy is the text without them.
    file(READ ${CMAKE_CURRENT_LIST_DIR}/README-windows.txt windows_readme)
    string(REGEX REPLACE "{(fact|exercise):[^}]*}|{/(fact|exercise)}" "" windows_readme "${windows_readme}")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/README.txt CONTENT "${windows_readme}" @ONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/README-windows.txt)
    install(FILES ${PROJECT_BINARY_DIR}/README.txt DESTINATION .)
    set(guide ${PROJECT_BINARY_DIR}/guide.txt)
    add_custom_command(OUTPUT ${guide}
        COMMAND ${CMAKE_COMMAND} -DREADME=${PROJECT_SOURCE_DIR}/README.md -DGUIDE=${guide}
            -P ${CMAKE_CURRENT_LIST_DIR}/Guide.cmake
        DEPENDS ${PROJECT_SOURCE_DIR}/README.md ${CMAKE_CURRENT_LIST_DIR}/Guide.cmake
        VERBATIM)
    add_custom_target(array-report-guide ALL DEPENDS ${guide})
    install(FILES ${guide} DESTINATION .)
    install(FILES LICENSE ${array_report_sources} DESTINATION .)
    install(FILES docs/memory.svg docs/worksheet.html docs/worksheet-answers.html docs/walkthrough.gdb
        DESTINATION docs)
    install(FILES ${step_by_step_page} DESTINATION docs/steps)
    file(GLOB exercises CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/exercises/*.cpp)
    install(FILES ${exercises} DESTINATION exercises)
    # Notepad and a Windows learner's tools want CR LF; the tree keeps LF.
    install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/WindowsLineEnds.cmake)
else()
    install(TARGETS array-report RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

    # Debian wants the manual page and the changelog compressed, and
    # without the name and time that gzip would otherwise store.
    find_program(ARRAY_REPORT_GZIP gzip)
    if(NOT ARRAY_REPORT_GZIP)
        message(FATAL_ERROR "gzip, which compresses the manual page for installing, was not found")
    endif()
    set(compressed "")
    foreach(file array-report.1 packaging/changelog)
        get_filename_component(name ${file} NAME)
        set(copy ${PROJECT_BINARY_DIR}/compressed/${name})
        add_custom_command(OUTPUT ${copy}.gz
            COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${file} ${copy}
            COMMAND ${ARRAY_REPORT_GZIP} -9nf ${copy}
            DEPENDS ${PROJECT_SOURCE_DIR}/${file}
            VERBATIM)
        list(APPEND compressed ${copy}.gz)
    endforeach()
    add_custom_target(compressed-docs ALL DEPENDS ${compressed})

    install(FILES ${PROJECT_BINARY_DIR}/compressed/array-report.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
    install(FILES docs/memory.svg docs/worksheet.html docs/worksheet-answers.html
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
    install(FILES ${step_by_step_page} DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs/steps)

    # What Debian asks of a package, which only the .deb carries: its
    # copyright file, its changelog, and for a static program the lintian
    # override that says why it is one. A plain install leaves them out.
    install(FILES ${PROJECT_BINARY_DIR}/compressed/changelog.gz ${CMAKE_CURRENT_LIST_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR}
        COMPONENT debian EXCLUDE_FROM_ALL)
    if(ARRAY_REPORT_LINK_STATIC)
        install(FILES "$<${ARRAY_REPORT_OPTIMIZED}:${CMAKE_CURRENT_LIST_DIR}/lintian-overrides>"
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
            RENAME array-report
            COMPONENT debian EXCLUDE_FROM_ALL)
    endif()
endif()

# The packages are made by the project that is built: one that takes this
# one in with add_subdirectory() makes its own.
if(NOT PROJECT_IS_TOP_LEVEL)
    return()
endif()

set(CPACK_PACKAGE_VENDOR "the array-report authors")
set(CPACK_PACKAGE_CONTACT "the array-report authors <array-report@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "read an array through a pointer and through its own name")
# The description states the array's length and names as main.cpp has them.
file(READ ${ARRAY_REPORT_FACTS} array_report_facts_json)
string(JSON array_report_count GET "${array_report_facts_json}" count)
foreach(array_report_role array pointer index)
    string(JSON array_report_${array_report_role} GET "${array_report_facts_json}" names ${array_report_role})
endforeach()
array_report_number_in_words(${array_report_count} array_report_count_in_words)
set(CPACK_PACKAGE_DESCRIPTION
    "array-report holds ${array_report_count_in_words} values in an array and prints them twice: once read
through a pointer set to the array's first element, as *(${array_report_pointer} + ${array_report_index}), and once
through the array's own name used as an address, as *(${array_report_array} + ${array_report_index}). Both
sections show the same values in the same order, since both routes reach
the same storage. A small program to learn address arithmetic from.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
if(WIN32)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
else()
    set(CPACK_GENERATOR DEB TGZ)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# A program linked dynamically depends on the packages of its libraries,
# which dpkg-shlibdeps (Debian: dpkg-dev) finds; a static one on none.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/StagingModes.cmake)
if(NOT WIN32)
    set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebMemberModes.cmake)
endif()
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake)
file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE} CONTENT [[
# Read by cpack: file times in the packages are the commit's time unless
# SOURCE_DATE_EPOCH says otherwise.
set(ARRAY_REPORT_AR "@CMAKE_AR@")
# The .deb alone gets what only Debian asks for.
if(CPACK_GENERATOR STREQUAL "DEB")
  list(APPEND CPACK_INSTALL_CMAKE_PROJECTS "@PROJECT_BINARY_DIR@;@PROJECT_NAME@;debian;/")
endif()
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git log -1 --format=%ct
    WORKING_DIRECTORY "@PROJECT_SOURCE_DIR@"
    OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE git_failed ERROR_QUIET)
  if(NOT git_failed AND commit_time)
    set(ENV{SOURCE_DATE_EPOCH} "${commit_time}")
  endif()
endif()
]] @ONLY)
include(CPack)
