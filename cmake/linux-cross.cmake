# Cross-builds for another Linux machine with Debian's cross compilers
# (g++-<triplet>), the machine named by its GNU triplet in
# ARRAY_REPORT_TRIPLET, such as aarch64-linux-gnu. Its programs run here
# under the emulator that ARRAY_REPORT_EMULATOR names, qemu's user-mode
# emulation of that machine (Debian: qemu-user-static), which finds their
# shared libraries in the cross compiler's folder; 32-bit x86 runs as it is
# on 64-bit x86. Each machine's preset in CMakePresets.json names both.

set(CMAKE_SYSTEM_NAME Linux)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ARRAY_REPORT_TRIPLET ARRAY_REPORT_EMULATOR)
if(NOT ARRAY_REPORT_TRIPLET)
    message(FATAL_ERROR "Set ARRAY_REPORT_TRIPLET to the machine to build for, such as aarch64-linux-gnu")
endif()
string(REGEX MATCH "^[^-]+" CMAKE_SYSTEM_PROCESSOR ${ARRAY_REPORT_TRIPLET})

set(CMAKE_C_COMPILER ${ARRAY_REPORT_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${ARRAY_REPORT_TRIPLET}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${ARRAY_REPORT_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(ARRAY_REPORT_EMULATOR AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    find_program(ARRAY_REPORT_EMULATOR_PATH ${ARRAY_REPORT_EMULATOR})
    if(ARRAY_REPORT_EMULATOR_PATH)
        set(CMAKE_CROSSCOMPILING_EMULATOR ${ARRAY_REPORT_EMULATOR_PATH} -L ${CMAKE_FIND_ROOT_PATH})
    endif()
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^i[3-6]86$" AND CMAKE_HOST_SYSTEM_PROCESSOR STREQUAL "x86_64")
    set(ARRAY_REPORT_RUNS_HERE TRUE)
endif()
