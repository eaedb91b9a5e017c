# The step-through page of main.cpp and of every exercise, in the build
# folder's steps/, recorded by recorder/ with this build's own compiler, gdb
# and emulator, so that a cross build's page shows its own machine. Each
# recording is made again only when its program or the recorder changes; a
# build without the recorder's tools says once why there is no page and
# builds the rest.

option(ARRAY_REPORT_STEPS
    "Record the step-through page of main.cpp and every exercise into steps/ in the build folder, where python3 and gdb are found"
    ON)

# Said once, at configuring, and kept for the tests of the page to skip with.
function(array_report_steps_not_made why)
    message(STATUS "The step-through pages (steps/ in the build folder) are not made: ${why}")
    set_property(GLOBAL PROPERTY ARRAY_REPORT_STEPS_NOT_MADE "${why}")
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/json.cmake)

# words as a JSON list of strings.
function(array_report_json_list out)
    set(quoted "")
    foreach(word IN LISTS ARGN)
        array_report_json_string(word "${word}")
        list(APPEND quoted "${word}")
    endforeach()
    list(JOIN quoted ", " quoted)
    set(${out} "[${quoted}]" PARENT_SCOPE)
endfunction()

# The machine of recorder/machines.json that this build makes programs for,
# as its table says which CMake system and processor it is; "" for none.
function(array_report_recording_machine table out)
    set(${out} "" PARENT_SCOPE)
    string(JSON count LENGTH "${table}")
    math(EXPR last "${count} - 1")
    foreach(k RANGE ${last})
        string(JSON name MEMBER "${table}" ${k})
        string(JSON system ERROR_VARIABLE none GET "${table}" ${name} cmake CMAKE_SYSTEM_NAME)
        string(JSON processor ERROR_VARIABLE none GET "${table}" ${name} cmake CMAKE_SYSTEM_PROCESSOR)
        if(system STREQUAL CMAKE_SYSTEM_NAME AND processor STREQUAL CMAKE_SYSTEM_PROCESSOR)
            set(${out} ${name} PARENT_SCOPE)
            return()
        endif()
    endforeach()
endfunction()

function(array_report_steps)
    find_program(ARRAY_REPORT_PYTHON3 python3)
    if(NOT ARRAY_REPORT_STEPS)
        array_report_steps_not_made("ARRAY_REPORT_STEPS is OFF")
        return()
    endif()
    set(recorder ${PROJECT_SOURCE_DIR}/recorder)
    set(machines_file ${recorder}/machines.json)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${machines_file})
    file(READ ${machines_file} table)
    array_report_recording_machine("${table}" machine)
    if(NOT CMAKE_HOST_SYSTEM_NAME STREQUAL "Linux")
        array_report_steps_not_made("the recorder runs gdb on Linux, and this is ${CMAKE_HOST_SYSTEM_NAME}")
        return()
    elseif(machine STREQUAL "")
        array_report_steps_not_made(
            "recorder/machines.json has no machine for ${CMAKE_SYSTEM_NAME} on ${CMAKE_SYSTEM_PROCESSOR}")
        return()
    elseif(NOT CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
        array_report_steps_not_made("the recorder compiles with GCC or Clang, and this build has ${CMAKE_CXX_COMPILER_ID}")
        return()
    endif()
    string(JSON gdb_name GET "${table}" ${machine} gdb)
    find_program(ARRAY_REPORT_RECORDING_GDB ${gdb_name})
    string(JSON emulator_name GET "${table}" ${machine} emulator)
    if(NOT ARRAY_REPORT_PYTHON3 AND NOT ARRAY_REPORT_RECORDING_GDB)
        array_report_steps_not_made("python3 and ${gdb_name} are not installed (Debian: python3 and ${gdb_name})")
        return()
    elseif(NOT ARRAY_REPORT_PYTHON3)
        array_report_steps_not_made("python3 is not installed (Debian: python3)")
        return()
    elseif(NOT ARRAY_REPORT_RECORDING_GDB)
        array_report_steps_not_made("${gdb_name} is not installed (Debian: ${gdb_name})")
        return()
    endif()
    # gdb 12 is the first that keeps its notifications out of what the
    # recorder reads (set suppress-cli-notifications).
    execute_process(COMMAND ${ARRAY_REPORT_RECORDING_GDB} --version OUTPUT_VARIABLE gdb_said ERROR_QUIET)
    string(REGEX MATCH "^[^\n]*" gdb_said "${gdb_said}")
    string(REGEX MATCH "([0-9]+)(\\.[0-9]+)+[^ ]*$" gdb_version "${gdb_said}")
    if(gdb_version AND CMAKE_MATCH_1 LESS 12)
        array_report_steps_not_made("${gdb_name} is ${gdb_version}, and the recorder needs gdb 12 or newer")
        return()
    elseif(emulator_name AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
        array_report_steps_not_made("this build runs no emulator (${emulator_name}) for ${machine}'s programs")
        return()
    endif()
    # The recorder links statically; not every system has a static C++
    # library.
    string(JSON count LENGTH "${table}" ${machine} flags)
    math(EXPR last "${count} - 1")
    set(machine_flags "")
    foreach(k RANGE ${last})
        string(JSON flag GET "${table}" ${machine} flags ${k})
        list(APPEND machine_flags "${flag}")
    endforeach()
    include(CheckCXXSourceCompiles)
    set(CMAKE_REQUIRED_LINK_OPTIONS ${machine_flags})
    list(JOIN machine_flags " " CMAKE_REQUIRED_FLAGS)
    set(CMAKE_REQUIRED_QUIET ON)
    check_cxx_source_compiles("#include <iostream>\nint main() { std::cout << 1; }"
        ARRAY_REPORT_RECORDING_BUILDS)
    if(NOT ARRAY_REPORT_RECORDING_BUILDS)
        array_report_steps_not_made("${CMAKE_CXX_COMPILER} cannot build a C++ program with ${CMAKE_REQUIRED_FLAGS}, as the recorder does (is its static C++ library installed?)")
        return()
    endif()

    # What the recorder takes from this build (runner.py --build): the
    # machine, the compiler with the flags every compile here is given, the
    # gdb found for it and the emulator that runs its programs.
    separate_arguments(build_flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
    if(CMAKE_SYSROOT)
        list(APPEND build_flags "${CMAKE_CXX_COMPILE_OPTIONS_SYSROOT}${CMAKE_SYSROOT}")
    endif()
    if(CMAKE_CXX_COMPILER_TARGET)
        list(APPEND build_flags "${CMAKE_CXX_COMPILE_OPTIONS_TARGET}${CMAKE_CXX_COMPILER_TARGET}")
    endif()
    array_report_json_string(compiler "${CMAKE_CXX_COMPILER}")
    array_report_json_string(gdb "${ARRAY_REPORT_RECORDING_GDB}")
    array_report_json_list(flags ${build_flags})
    array_report_json_list(emulator ${CMAKE_CROSSCOMPILING_EMULATOR})
    set(tools ${PROJECT_BINARY_DIR}/recorder-tools.json)
    file(GENERATE OUTPUT ${tools} CONTENT
        "{\"machine\": \"${machine}\", \"compiler\": ${compiler}, \"flags\": ${flags},
 \"gdb\": ${gdb}, \"emulator\": ${emulator}}\n")

    # main.cpp first, then the exercises in the README's order, which
    # tests/exercises.txt keeps, then any exercise it does not list yet, by
    # name. Each program is named as its recording is, with its source,
    # what it is built from and the runner's options for it under that name.
    set(SOURCE_DIR ${PROJECT_SOURCE_DIR})
    include(${PROJECT_SOURCE_DIR}/tools/readme.cmake)
    read_exercises(listed)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/tests/exercises.txt)
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/exercises/*.cpp)
    set(exercises "")
    foreach(name IN LISTS listed)
        if(EXISTS ${PROJECT_SOURCE_DIR}/exercises/${name}.cpp)
            list(APPEND exercises ${name})
        endif()
    endforeach()
    list(SORT found)
    foreach(source IN LISTS found)
        get_filename_component(name ${source} NAME_WE)
        if(NOT name IN_LIST exercises)
            list(APPEND exercises ${name})
        endif()
    endforeach()

    # How main.cpp is recorded, written here and only here: with the
    # platform file its build has beside it, as the program is built, and
    # with the lesson the page's lesson view shows.
    set(programs main)
    set(source_main ${PROJECT_SOURCE_DIR}/main.cpp)
    file(GLOB lesson_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/lesson/*.py)
    set(depends_main ${array_report_sources} ${lesson_files} ${ARRAY_REPORT_FACTS})
    set(options_main --layer ${PROJECT_SOURCE_DIR}/lesson/lesson.py --facts ${ARRAY_REPORT_FACTS})
    foreach(source IN LISTS array_report_sources)
        if(source MATCHES "\\.cpp$" AND NOT source STREQUAL source_main)
            list(APPEND options_main --with ${source})
        endif()
    endforeach()
    # An exercise is recorded as a learner's program is, alone; one that is
    # meant not to compile is recorded as its compiler's message.
    foreach(name IN LISTS exercises)
        list(APPEND programs exercises/${name})
        set(source_exercises/${name} ${PROJECT_SOURCE_DIR}/exercises/${name}.cpp)
        set(depends_exercises/${name} ${source_exercises/${name}})
        set(options_exercises/${name} "")
        if(exercise_${name}_kind STREQUAL "compile-error")
            set(options_exercises/${name} --compile-error-recorded)
        endif()
    endforeach()

    file(GLOB recorder_files CONFIGURE_DEPENDS ${recorder}/*.py ${recorder}/*.json)
    file(GLOB page_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/viewer/*.html
        ${PROJECT_SOURCE_DIR}/viewer/*.css ${PROJECT_SOURCE_DIR}/viewer/*.js
        ${PROJECT_SOURCE_DIR}/docs/memory.svg)
    set(recordings "")
    foreach(program IN LISTS programs)
        set(recording ${PROJECT_BINARY_DIR}/recordings/${program}.js)
        file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${source_${program}})
        add_custom_command(OUTPUT ${recording}
            COMMAND ${ARRAY_REPORT_PYTHON3} ${recorder}/runner.py --build ${PROJECT_BINARY_DIR}
                ${options_${program}} ${source_${program}} ${recording}
            DEPENDS ${depends_${program}} ${recorder_files} ${tools}
            COMMENT "Recording ${shown} for the step-through page"
            VERBATIM)
        list(APPEND recordings ${recording})
    endforeach()
    set(page ${PROJECT_BINARY_DIR}/steps)
    add_custom_command(OUTPUT ${page}/recordings.js
        COMMAND ${ARRAY_REPORT_PYTHON3} ${recorder}/page.py ${page} ${recordings}
        DEPENDS ${recordings} ${recorder_files} ${page_files}
        COMMENT "Writing the step-through page of main.cpp and the exercises: ${page}/index.html"
        VERBATIM)
    add_custom_target(steps ALL DEPENDS ${page}/recordings.js)
endfunction()
