include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)

# Links TARGET statically in all but Debug builds when ARRAY_REPORT_STATIC is
# on and the toolchain can (glibc and libstdc++ archives present, no
# sanitizer in the flags), and drops its unused sections in those builds.
function(array_report_optimize_startup target)
    if(MSVC)
        return()
    endif()

    set(optimized $<NOT:$<CONFIG:Debug>>)

    if(ARRAY_REPORT_STATIC AND NOT MINGW)
        set(CMAKE_REQUIRED_LINK_OPTIONS -static)
        check_cxx_source_compiles(
            "#include <iostream>\nint main() { std::cout << 1.5 << std::endl; }"
            ARRAY_REPORT_CAN_LINK_STATIC)
        unset(CMAKE_REQUIRED_LINK_OPTIONS)
        if(ARRAY_REPORT_CAN_LINK_STATIC)
            target_link_options(${target} PRIVATE $<${optimized}:-static>)
        else()
            message(STATUS "array-report: this toolchain cannot link statically; linking dynamically")
        endif()
    endif()

    check_linker_flag(CXX -Wl,--gc-sections ARRAY_REPORT_LINKER_GC_SECTIONS)
    if(ARRAY_REPORT_LINKER_GC_SECTIONS)
        target_compile_options(${target} PRIVATE
            $<${optimized}:-ffunction-sections -fdata-sections>)
        target_link_options(${target} PRIVATE $<${optimized}:-Wl,--gc-sections>)
    endif()
endfunction()
