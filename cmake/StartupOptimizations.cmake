include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)

# In optimized builds, links TARGET statically when ARRAY_REPORT_STATIC is on
# and the toolchain can (glibc and libstdc++ archives present, no
# sanitizer), and drops its unused sections: a static program skips the
# dynamic loader and its relocations, which are most of a dynamic run's
# cost. Debug builds stay dynamic for the debugger and valgrind. MinGW
# programs are static in every build already.
function(array_report_optimize_startup target)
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
            target_link_options(${target} PRIVATE $<${ARRAY_REPORT_OPTIMIZED}:-static>)
        else()
            message(STATUS "array-report: this toolchain cannot link statically; linking dynamically")
        endif()
    endif()

    check_linker_flag(CXX -Wl,--gc-sections ARRAY_REPORT_LINKER_GC_SECTIONS)
    if(ARRAY_REPORT_LINKER_GC_SECTIONS)
        target_compile_options(${target} PRIVATE
            $<${ARRAY_REPORT_OPTIMIZED}:-ffunction-sections -fdata-sections>)
        target_link_options(${target} PRIVATE $<${ARRAY_REPORT_OPTIMIZED}:-Wl,--gc-sections>)
    endif()
endfunction()
