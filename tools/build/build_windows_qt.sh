#!/usr/bin/env bash
# Builds a static Qt for Windows x64 from Debian's source of the qtbase the Linux build uses, once:
# the result lives in a cache folder keyed by Qt's version and the options below, is reused while
# the key holds and is rebuilt when it changes. Nothing prebuilt is downloaded.
# Usage: tools/build/build_windows_qt.sh   (prints the Qt prefix on its last line)
# VELMORA_WINDOWS_QT_CACHE sets the cache folder (default ~/.cache/velmora/windows-qt).
# VELMORA_QT_SEED names a folder of ready cache tarballs (windows/qt-VERSION-KEY.tar.xz): one whose
# key matches is unpacked instead of building; any other key builds from source.
set -euo pipefail
cd "$(dirname "$0")/../.."
project=$PWD

tools/build/install_packages.sh cmake ninja-build qt6-base-dev-tools xz-utils \
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64

# The same qtbase as the host tools (moc, rcc, uic) that the cross build borrows from /usr.
qt_source_version=$(dpkg-query -W -f='${source:Version}' libqt6core6)
qt_version=${qt_source_version%%+*}

# Wintab and IAccessible2 are not in Debian's source; the windows plugin needs no desktop OpenGL,
# and the program none of the modules turned off below. (Turning the Direct2D platform off as well
# also drops the DirectWrite font database the windows platform links to.)
options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_opengl=OFF
    -DFEATURE_dynamicgl=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_doubleconversion=OFF
)
compiler_version=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
key=$( (echo "$qt_source_version $compiler_version" && printf '%s\n' "${options[@]}" &&
    cat cmake/mingw-w64-x86_64.cmake) | sha256sum | cut -c1-16)

cache=${VELMORA_WINDOWS_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velmora/windows-qt}
prefix=$cache/qt-$qt_version-$key
seed=${VELMORA_QT_SEED:+$VELMORA_QT_SEED/windows/qt-$qt_version-$key.tar.xz}
if tools/build/ready_qt_cache.sh "Windows" "$prefix" "$seed"; then
    echo "$prefix"
    exit 0
fi

work=$cache/work-$key
rm -rf "$work" "$prefix"
source_dir=$(tools/build/fetch_qt_source.sh "$work" | tail -n 1)

echo "Building static Qt $qt_version for Windows into $prefix (about half an hour on 2 cores)" >&2
cmake -G Ninja -S "$source_dir" -B "$work/build" \
    -DCMAKE_TOOLCHAIN_FILE="$project/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${options[@]}" >"$work/configure.log"
cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log"
cmake --install "$work/build" >"$work/install.log"
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
