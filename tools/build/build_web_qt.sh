#!/usr/bin/env bash
# Builds a static Qt for WebAssembly from Debian's source of the qtbase the Linux build uses, with
# Debian's Emscripten, once: the result lives in a cache folder keyed by Qt's and Emscripten's
# versions, the options and the patches below, is reused while the key holds and is rebuilt when
# it changes.
# Nothing prebuilt is downloaded.
# Usage: tools/build/build_web_qt.sh   (prints the Qt prefix on its last line; EMSDK for it on the line
#                                 before)
# VELMORA_WEB_QT_CACHE sets the cache folder (default ~/.cache/velmora/web-qt).
# VELMORA_QT_SEED names a folder of ready cache tarballs (web/qt-VERSION-KEY.tar.xz): one whose key
# matches is unpacked instead of building; any other key builds from source.
set -euo pipefail
cd "$(dirname "$0")/../.."

tools/build/install_packages.sh cmake ninja-build python3 qt6-base-dev qt6-base-dev-tools xz-utils \
    emscripten

qt_source_version=$(dpkg-query -W -f='${source:Version}' libqt6core6)
qt_version=${qt_source_version%%+*}
emscripten_version=$(cat /usr/share/emscripten/emscripten-version.txt)

export NODE_PATH=/usr/share/nodejs

# One thread (the page's), none of the modules and features the program does not use, and small
# code: the page downloads all of it before it can paint.
options=(
    -platform wasm-emscripten -static -release -optimize-size
    -no-feature-thread
    -nomake examples -nomake tests
    -no-feature-sql -no-feature-network -no-feature-dbus -no-feature-printsupport
    -no-feature-xml -no-feature-concurrent -no-feature-testlib
    # The copy of the MIME database (340 kB, already compressed): the page saves by the browser.
    -no-feature-mimetype-database
    -no-feature-jalalicalendar -no-feature-islamiccivilcalendar -no-feature-hijricalendar
    -no-feature-sha3-fast
    # Image formats other than PNG, which is all the program reads and writes.
    -no-feature-gif -no-feature-ico -no-feature-jpeg -no-feature-movie
    -no-feature-textmarkdownreader -no-feature-textmarkdownwriter -no-feature-textodfwriter
    # Widgets the windows do not have; the windows set no style sheet and draw in Fusion.
    -no-feature-style-stylesheet -no-feature-style-windows -no-feature-graphicsview
    -no-feature-mdiarea -no-feature-dockwidget -no-feature-calendarwidget
    -no-feature-datetimeedit -no-feature-colordialog -no-feature-fontdialog
    -no-feature-errormessage
    # The page saves a file as the browser's download (window/common/platform_dialogs_page.cpp).
    -no-feature-filedialog
)
patches=(tools/build/web_qt_fonts.patch tools/build/web_qt_icons.patch)
key=$( (echo "$qt_source_version $emscripten_version" && printf '%s\n' "${options[@]}" &&
    cat "${patches[@]}") | sha256sum | cut -c1-16)

cache=${VELMORA_WEB_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velmora/web-qt}
prefix=$cache/qt-$qt_version-$key

# Qt's build looks for Emscripten in an emsdk's layout: one made of links to Debian's.
emsdk=$cache/emsdk
if [[ ! -f $emsdk/.emscripten ]]; then
    rm -rf "$emsdk"
    mkdir -p "$emsdk/upstream/emscripten"
    for tool in emcc em++; do
        ln -s /usr/share/emscripten/wrapper "$emsdk/upstream/emscripten/$tool"
    done
    ln -s /usr/share/emscripten/cmake "$emsdk/upstream/emscripten/cmake"
    ln -s /usr/share/emscripten/emranlib.py "$emsdk/upstream/emscripten/emranlib.py"
    echo "EMSCRIPTEN_ROOT = 'upstream/emscripten'" >"$emsdk/.emscripten"
fi

finish() {
    echo "$emsdk"
    echo "$1"
    exit 0
}

seed=${VELMORA_QT_SEED:+$VELMORA_QT_SEED/web/qt-$qt_version-$key.tar.xz}
if tools/build/ready_qt_cache.sh "WebAssembly" "$prefix" "$seed"; then
    finish "$prefix"
fi

work=$cache/work-$key
rm -rf "$work" "$prefix"
source_dir=$(tools/build/fetch_qt_source.sh "$work" | tail -n 1)
for patch in "${patches[@]}"; do
    patch --quiet -p1 -d "$source_dir" <"$patch"
done

echo "Building static Qt $qt_version for WebAssembly into $prefix (about 10 minutes on 2 cores)" >&2
mkdir -p "$work/build"
(
    cd "$work/build"
    # Emscripten's system libraries come prebuilt with Debian's package: its own cache only.
    unset EM_CACHE
    EMSDK=$emsdk "$source_dir/configure" -prefix "$prefix" -qt-host-path /usr "${options[@]}" \
        -- -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >"$work/configure.log" 2>&1
    EMSDK=$emsdk cmake --build . --parallel "$(nproc)" >"$work/build.log" 2>&1
    cmake --install . >"$work/install.log"
) || {
    echo "the Qt build failed: see the logs in $work" >&2
    exit 1
}
touch "$prefix/.complete"
rm -rf "$work"
finish "$prefix"
