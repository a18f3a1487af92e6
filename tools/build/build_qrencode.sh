#!/usr/bin/env bash
# Builds libqrencode, which makes a worksheet's QR code, as a static library for the Windows or
# the web program, from Debian's source of the version the Linux program links (libqrencode4),
# once: the result lives in build/deps/qrencode-PLATFORM-VERSION and is reused while it is there.
# It is small C: seconds to build.
# Usage: tools/build/build_qrencode.sh windows|web   (prints the install folder on its last line)
set -euo pipefail
platform=${1:?usage: tools/build/build_qrencode.sh windows|web}
cd "$(dirname "$0")/../.."
project=$PWD

tools/build/install_packages.sh cmake ninja-build libqrencode-dev >&2
version=$(dpkg-query -W -f='${source:Version}' libqrencode4)
prefix=$project/build/deps/qrencode-$platform-$version
if [[ -f $prefix/.complete ]]; then
    echo "$prefix"
    exit 0
fi

case $platform in
windows)
    toolchain=$project/cmake/mingw-w64-x86_64.cmake
    ;;
web)
    # Debian's Emscripten, as the web program's Qt is built with.
    toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
    ;;
*)
    echo "build_qrencode.sh: no platform '$platform'" >&2
    exit 2
    ;;
esac

work=$project/build/deps/qrencode-work-$platform
rm -rf "$work" "$prefix"
mkdir -p "$work"
source_dir=$(tools/build/fetch_debian_source.sh "$work" libqrencode4 qrencode | tail -n 1)
echo "Building libqrencode $version for $platform into $prefix" >&2
# The library alone: no command-line tool (which needs libpng), no tests.
cmake -G Ninja -S "$source_dir" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DWITH_TOOLS=NO -DWITH_TESTS=NO \
    -DCMAKE_INSTALL_PREFIX="$prefix" >"$work/configure.log"
cmake --build "$work/build" >"$work/build.log"
cmake --install "$work/build" >"$work/install.log"
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
