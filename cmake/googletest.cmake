# GoogleTest: Debian's installed one where it fits the target (a Linux build); otherwise built from
# the source that Debian's libgtest-dev also ships, for the Windows program and the page.
if(CMAKE_CROSSCOMPILING)
    set(VELMORA_GOOGLETEST_SOURCE /usr/src/googletest
        CACHE PATH "GoogleTest's source, built for targets other than the build machine")
    set(INSTALL_GTEST OFF)
    if(EMSCRIPTEN)
        set(gtest_disable_pthreads ON)
    endif()
    add_subdirectory(${VELMORA_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL
                     SYSTEM)
else()
    find_package(GTest REQUIRED)
endif()
