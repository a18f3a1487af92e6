# libqrencode, which makes a worksheet's QR code: the system's on Linux (libqrencode-dev), and
# for the Windows and web programs the static library that tools/build/build_qrencode.sh builds
# from Debian's source of the same version, in the folder VELMORA_QRENCODE names.
set(VELMORA_QRENCODE "" CACHE PATH "A static libqrencode's install folder (cross builds)")
if(VELMORA_QRENCODE)
    add_library(velmora_qrencode STATIC IMPORTED GLOBAL)
    set_target_properties(velmora_qrencode PROPERTIES
        IMPORTED_LOCATION ${VELMORA_QRENCODE}/lib/libqrencode.a
        INTERFACE_INCLUDE_DIRECTORIES ${VELMORA_QRENCODE}/include)
else()
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(qrencode REQUIRED IMPORTED_TARGET GLOBAL libqrencode)
    add_library(velmora_qrencode ALIAS PkgConfig::qrencode)
endif()
