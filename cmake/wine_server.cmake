# The Wine server the Windows tests share, with WINEPREFIX naming its prefix:
#   cmake -DWINESERVER=... -DWINEBOOT=... -DACTION=start -P wine_server.cmake
# waits for one that is ending to be gone, then starts one that stays for a
# minute after its last client, and the services Wine keeps running beside
# it, with nothing of this test's output open in any of them;
#   cmake -DWINESERVER=... -DACTION=stop -P wine_server.cmake
# ends it.
if(ACTION STREQUAL "start")
    execute_process(COMMAND ${WINESERVER} --wait)
    execute_process(COMMAND ${WINESERVER} --persistent=60
        INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${WINEBOOT}
        INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null
        COMMAND_ERROR_IS_FATAL ANY)
elseif(ACTION STREQUAL "stop")
    execute_process(COMMAND ${WINESERVER} --kill OUTPUT_QUIET ERROR_QUIET)
else()
    message(FATAL_ERROR "ACTION must be start or stop")
endif()
