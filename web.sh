#!/usr/bin/env bash
# The program for a web browser, built with Qt for WebAssembly: ./web.sh builds the static site in
# build/web/site (the page, the program, Qt's loader, the icons, a web app manifest and a service
# worker, so that it installs as an app and works offline) and a zip of it in build/web/packages.
# ./web.sh --serve then serves the site on http://127.0.0.1:8080/ for a try; ./web.sh --test runs
# the browser checks in a headless Chromium. The first run builds a static Qt for WebAssembly
# (about 10 minutes on 2 cores) into a cache that later runs reuse (tools/build/build_web_qt.sh).
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
project=$PWD
mode=${1:-build}
case $mode in
build | --serve | --test) ;;
*)
    echo "usage: ./web.sh [--serve | --test]" >&2
    exit 2
    ;;
esac

started=$SECONDS
# Emscripten's JavaScript tools run under node with Debian's node modules (acorn), whichever node
# is first on the PATH.
export NODE_PATH=/usr/share/nodejs
tools/build/install_packages.sh python3 nodejs brotli qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
qt_lines=$(tools/build/build_web_qt.sh)
emsdk=$(tail -n 2 <<<"$qt_lines" | head -n 1)
qt=$(tail -n 1 <<<"$qt_lines")
echo "== static Qt for WebAssembly ready after $((SECONDS - started)) s: $qt"
qrencode=$(tools/build/build_qrencode.sh web | tail -n 1)

# The icons are drawn by the Linux build's own tool.
tools/build/setup.sh release export_icon

build=build/web
# A build folder made with another Qt (its options changed) would go on finding that one.
if [[ -f $build/CMakeCache.txt ]] && ! grep -q "^Qt6_DIR:PATH=$qt/" "$build/CMakeCache.txt"; then
    rm -rf "$build"
fi
EMSDK=$emsdk "$qt/bin/qt-cmake" -G Ninja -S . -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DVELMORA_WERROR=ON -DVELMORA_QRENCODE="$qrencode" -DVELMORA_ICON_TOOL="$project/build/release/tools/generate/export_icon" \
    >/dev/null
# Builds the program, the core's tests and the site with its zip (web/CMakeLists.txt).
EMSDK=$emsdk cmake --build "$build" --parallel "$(nproc)"
site=$build/site
zip=$(echo "$build"/packages/velmora-*-web.zip)
wasm_gzip=$(gzip -9 -c "$site/velmora.wasm" | wc -c)
echo "== site built after $((SECONDS - started)) s: $site ($(stat -c %s "$site/velmora.wasm") bytes of" \
    "program, $wasm_gzip gzip-compressed); $zip"

case $mode in
--serve)
    echo "Serving $site on http://127.0.0.1:8080/ (Ctrl+C stops)"
    exec python3 -m http.server --bind 127.0.0.1 8080 --directory "$site"
    ;;
--test)
    # The core's tests as WebAssembly under node (Debian's node modules for emscripten's code).
    node --no-experimental-fetch "$build/tests/web/web_core_test.js"
    echo "== the core's tests passed under node after $((SECONDS - started)) s"
    tools/check/web_tests.sh "$site"
    echo "== browser checks passed after $((SECONDS - started)) s"
    ;;
esac
