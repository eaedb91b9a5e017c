# GoogleTest for the machine the suite is built for: the one installed for
# it where there is one, otherwise built here from source. Debian's
# googletest package puts the sources in /usr/src/googletest, which serves
# every cross build. Elsewhere, such as on Windows, a pinned release is
# downloaded and checked against its hash, but only when
# ARRAY_REPORT_DOWNLOAD_GOOGLETEST asks for it: a build never reaches for
# the network on its own.

option(ARRAY_REPORT_DOWNLOAD_GOOGLETEST
    "Download GoogleTest when it is not installed" OFF)

find_package(GTest QUIET)
if(GTest_FOUND)
    return()
endif()

find_path(ARRAY_REPORT_GOOGLETEST_SOURCE
    NAMES googletest/include/gtest/gtest.h
    PATHS /usr/src/googletest
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT FETCHCONTENT_SOURCE_DIR_GOOGLETEST AND ARRAY_REPORT_GOOGLETEST_SOURCE)
    set(FETCHCONTENT_SOURCE_DIR_GOOGLETEST ${ARRAY_REPORT_GOOGLETEST_SOURCE})
endif()

if(FETCHCONTENT_SOURCE_DIR_GOOGLETEST OR ARRAY_REPORT_DOWNLOAD_GOOGLETEST)
    include(FetchContent)
    FetchContent_Declare(googletest
        URL https://github.com/google/googletest/archive/refs/tags/release-1.12.1.tar.gz
        URL_HASH SHA256=81964fe578e9bd7c94dfdb09c8e4d6e6759e19967e397dbea48d1c10e45d0df2)
    # Only the library, linked against the same C runtime as the suite. Its
    # options take these plain variables: it sets policy CMP0077.
    set(BUILD_GMOCK OFF)
    set(INSTALL_GTEST OFF)
    set(gtest_force_shared_crt ON)
    FetchContent_MakeAvailable(googletest)
    return()
endif()

message(WARNING
    "GoogleTest was not found, so the test suite is not built; the program "
    "builds as usual. Install GoogleTest (on Debian libgtest-dev, or googletest "
    "for a cross build), or configure with -DARRAY_REPORT_DOWNLOAD_GOOGLETEST=ON "
    "to have it downloaded, to run the tests; -DBUILD_TESTING=OFF says you do "
    "not want them.")
# ctest must not report success for a suite that was never built.
add_test(NAME test-suite-not-built
    COMMAND ${CMAKE_COMMAND} -E echo "GoogleTest was not found when the build was configured")
set_tests_properties(test-suite-not-built PROPERTIES WILL_FAIL TRUE)
