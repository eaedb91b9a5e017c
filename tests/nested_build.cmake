# A second build of this project beside the one being configured, for a
# machine this one cannot test on its own, whose tests join this build's:
# ctest here runs them and reports each case by its name.
#
#   array_report_nested_build(NAME CONFIGURE <cmake arguments...>)

include(ExternalProject)

function(array_report_nested_build name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "CONFIGURE")
    set(binary ${CMAKE_CURRENT_BINARY_DIR}/${name})
    ExternalProject_Add(${name}
        SOURCE_DIR ${PROJECT_SOURCE_DIR}
        PREFIX ${CMAKE_CURRENT_BINARY_DIR}/${name}-steps
        BINARY_DIR ${binary}
        CONFIGURE_COMMAND ${CMAKE_COMMAND} -G ${CMAKE_GENERATOR}
            -S ${PROJECT_SOURCE_DIR} -B ${binary}
            -DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}
            ${arg_CONFIGURE}
        BUILD_ALWAYS ON
        INSTALL_COMMAND ""
        USES_TERMINAL_CONFIGURE ON
        USES_TERMINAL_BUILD ON)

    set(tests ${binary}/tests/CTestTestfile.cmake)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}-tests.cmake CONTENT [[
if(EXISTS "@tests@")
  include("@tests@")
else()
  add_test(@name@.NotBuilt "@CMAKE_COMMAND@" -E echo "@name@ has not been built yet")
  set_tests_properties(@name@.NotBuilt PROPERTIES WILL_FAIL TRUE)
endif()
]] @ONLY)
    set_property(DIRECTORY APPEND PROPERTY
        TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/${name}-tests.cmake)
endfunction()
