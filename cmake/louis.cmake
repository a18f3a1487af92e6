# liblouis, which writes a worksheet in braille: the system's on Linux (liblouis-dev, its tables
# in liblouis-data), and for the Windows program the static library that
# tools/build/build_louis.sh builds from Debian's source of the same version, in the folder
# VELMORA_LOUIS names, with its tables. A web page has none.
set(VELMORA_LOUIS "" CACHE PATH "A static liblouis's install folder (cross builds)")
if(EMSCRIPTEN)
    # No braille in a page.
elseif(VELMORA_LOUIS)
    add_library(velmora_louis STATIC IMPORTED GLOBAL)
    set_target_properties(velmora_louis PROPERTIES
        IMPORTED_LOCATION ${VELMORA_LOUIS}/lib/liblouis.a
        INTERFACE_INCLUDE_DIRECTORIES ${VELMORA_LOUIS}/include/liblouis)
else()
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(louis REQUIRED IMPORTED_TARGET GLOBAL liblouis)
    add_library(velmora_louis ALIAS PkgConfig::louis)
endif()

# A Windows program finds the tables in liblouis/tables beside it: copied there for one built
# (the program, or a test that writes braille), as its installation carries them.
function(velmora_carry_braille_tables target)
    if(VELMORA_LOUIS)
        add_custom_command(TARGET ${target} POST_BUILD
            COMMAND ${CMAKE_COMMAND} -E copy_directory ${VELMORA_LOUIS}/share/liblouis/tables
                    $<TARGET_FILE_DIR:${target}>/liblouis/tables)
    endif()
endfunction()
