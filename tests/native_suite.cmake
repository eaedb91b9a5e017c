# The program of this build is for another Linux machine, where a test
# suite built for that machine could not start it: under user-mode
# emulation a program cannot start one of another machine's. So the suite
# is built for the machine doing the build, beside this one, and starts
# this build's program through this build's emulator, or directly where
# this machine runs it as it is (32-bit x86 on 64-bit x86).

set(launcher "")
if(CMAKE_CROSSCOMPILING_EMULATOR)
    list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 emulator)
    find_program(ARRAY_REPORT_EMULATOR NAMES ${emulator} NO_CMAKE_FIND_ROOT_PATH)
    if(NOT ARRAY_REPORT_EMULATOR)
        message(FATAL_ERROR
            "The emulator ${emulator} was not found (Debian: qemu-user-static); "
            "configure with -DBUILD_TESTING=OFF to build only the program.")
    endif()
    set(launcher ${ARRAY_REPORT_EMULATOR})
endif()

array_report_nested_build(native-suite
    CONFIGURE
        -DCMAKE_BUILD_TYPE=Debug
        -DARRAY_REPORT_TEST_PROGRAM=$<TARGET_FILE:array-report>
        -DARRAY_REPORT_TEST_LAUNCHER=${launcher}
        -DARRAY_REPORT_TEST_MACHINE=${CMAKE_SYSTEM_PROCESSOR})
add_dependencies(native-suite array-report)
