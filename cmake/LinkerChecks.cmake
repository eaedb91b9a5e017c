# What this toolchain's linker can do for the program's start-up, asked once
# when the build is configured and read where the program's target is set up:
# ARRAY_REPORT_LINK_STATIC, whether an optimized program links statically
# (ARRAY_REPORT_STATIC is on and glibc's and libstdc++'s archives are there;
# a sanitized build cannot, and MinGW and MSVC programs carry their
# runtimes already), and ARRAY_REPORT_GC_SECTIONS, whether the linker drops
# unused sections.

include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)

set(ARRAY_REPORT_LINK_STATIC FALSE)
set(ARRAY_REPORT_GC_SECTIONS FALSE)
if(MSVC)
    return()
endif()

if(ARRAY_REPORT_STATIC AND NOT MINGW AND NOT ARRAY_REPORT_SANITIZE)
    set(CMAKE_REQUIRED_LINK_OPTIONS -static)
    check_cxx_source_compiles(
        "#include <iostream>\nint main() { std::cout << 1.5 << std::endl; }"
        ARRAY_REPORT_CAN_LINK_STATIC)
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
    if(ARRAY_REPORT_CAN_LINK_STATIC)
        set(ARRAY_REPORT_LINK_STATIC TRUE)
    else()
        message(STATUS "array-report: this toolchain cannot link statically; linking dynamically")
    endif()
endif()

check_linker_flag(CXX -Wl,--gc-sections ARRAY_REPORT_LINKER_GC_SECTIONS)
set(ARRAY_REPORT_GC_SECTIONS ${ARRAY_REPORT_LINKER_GC_SECTIONS})
