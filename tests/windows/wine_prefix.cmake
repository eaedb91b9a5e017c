# The Wine prefix the Windows tests run in, with WINEPREFIX naming it:
#   cmake -DACTION=prepare -DWINEBOOT=... -DWINESERVER=... -P wine_prefix.cmake
# makes it before the tests, so that Wine's first-run messages and set-up
# time never reach a test;
#   cmake -DACTION=stop -DWINESERVER=... -P wine_prefix.cmake
# ends its server after them, when one is still running.
if(ACTION STREQUAL "prepare")
    execute_process(COMMAND ${WINEBOOT} --init COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${WINESERVER} --wait COMMAND_ERROR_IS_FATAL ANY)
elseif(ACTION STREQUAL "stop")
    execute_process(COMMAND ${WINESERVER} --kill OUTPUT_QUIET ERROR_QUIET)
else()
    message(FATAL_ERROR "ACTION must be prepare or stop")
endif()
