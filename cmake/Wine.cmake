# Runs the programs of a Windows build through Wine, as the cross-compiling
# emulator, in a prefix of its own inside the build tree, with no display
# and none of Wine's chatter on standard error. The prefix is made while
# building, before the test cases are listed; tests that need one Wine
# server for their whole run require the fixture wine, since a server that a
# case's Wine starts holds that case's output open until it times out.

find_program(ARRAY_REPORT_WINE wine)
find_program(ARRAY_REPORT_WINEBOOT wineboot)
find_program(ARRAY_REPORT_WINESERVER wineserver)
if(NOT ARRAY_REPORT_WINE OR NOT ARRAY_REPORT_WINEBOOT OR NOT ARRAY_REPORT_WINESERVER)
    message(FATAL_ERROR
        "The Windows test suite runs under Wine, which was not found (Debian: wine, and "
        "wine32:i386 after dpkg --add-architecture i386). Set CMAKE_CROSSCOMPILING_EMULATOR "
        "to run it some other way, or configure with -DBUILD_TESTING=OFF to build only the program.")
endif()

set(wine_prefix ${PROJECT_BINARY_DIR}/wine-prefix)
set(wine ${CMAKE_COMMAND} -E env --unset=DISPLAY
    WINEPREFIX=${wine_prefix}
    WINEDEBUG=-all
    WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=
    HOME=${PROJECT_BINARY_DIR})
set(CMAKE_CROSSCOMPILING_EMULATOR ${wine} ${ARRAY_REPORT_WINE})

add_custom_command(OUTPUT ${wine_prefix}/system.reg
    COMMAND ${wine} ${ARRAY_REPORT_WINEBOOT} --init
    COMMAND ${wine} ${ARRAY_REPORT_WINESERVER} --wait
    COMMENT "Making the Wine prefix the tests run in"
    VERBATIM)
add_custom_target(wine-prefix DEPENDS ${wine_prefix}/system.reg)

add_test(NAME StartWineServer
    COMMAND ${wine} ${CMAKE_COMMAND} -DACTION=start
        -DWINESERVER=${ARRAY_REPORT_WINESERVER} -DWINEBOOT=${ARRAY_REPORT_WINEBOOT}
        -P ${CMAKE_CURRENT_LIST_DIR}/wine_server.cmake)
add_test(NAME StopWineServer
    COMMAND ${wine} ${CMAKE_COMMAND} -DWINESERVER=${ARRAY_REPORT_WINESERVER} -DACTION=stop
        -P ${CMAKE_CURRENT_LIST_DIR}/wine_server.cmake)
set_tests_properties(StartWineServer PROPERTIES FIXTURES_SETUP wine TIMEOUT 120)
set_tests_properties(StopWineServer PROPERTIES FIXTURES_CLEANUP wine)
