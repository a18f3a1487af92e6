#!/usr/bin/env bash
# The Windows program, cross-built here: ./windows.sh builds velmora.exe and velmora-cli.exe for
# Windows x64 (static, one file each), the per-user installer and the portable zip in
# build/windows/packages. ./windows.sh --test also builds the tests and runs them under Wine on a
# private Xvfb, compares the printed pages with the Linux program's, and installs and uninstalls
# the installer silently. The first run builds a static Qt (about half an hour on 2 cores) into a
# cache that later runs reuse (tools/build_windows_qt.sh). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
project=$PWD
run_tests=false
[[ ${1:-} == --test ]] && run_tests=true

started=$SECONDS
tools/install_packages.sh nsis zip wine wine64 xvfb xauth fonts-liberation
qt=$(tools/build_windows_qt.sh | tail -n 1)
echo "== static Qt ready after $((SECONDS - started)) s: $qt"

build=build/windows
"$qt/bin/qt-cmake" -G Ninja -S . -B "$build" --no-warn-unused-cli -DCMAKE_BUILD_TYPE=Release \
    -DVELMORA_TESTS="$([[ $run_tests == true ]] && echo ON || echo OFF)" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$project/tools/wine_run.sh" >/dev/null
cmake --build "$build" --parallel "$(nproc)"

# The packages: both programs stripped, the licence and the README.
version=$(sed -n 's/^project(velmora VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
staged=$project/$build/staged
packages=$project/$build/packages
rm -rf "$staged" "$packages"
mkdir -p "$packages"
cmake --install "$build" --prefix "$staged" >/dev/null
x86_64-w64-mingw32-strip "$staged"/*.exe
size_kb=$(du -sk "$staged" | cut -f1)
makensis -V2 -DVERSION="$version" -DSTAGED="$staged" -DSIZE_KB="$size_kb" \
    -DICON="$project/packaging/windows/velmora.ico" \
    -DOUTPUT="$packages/velmora-$version-setup.exe" packaging/windows/velmora.nsi
(cd "$staged" && zip -q -X -r "$packages/velmora-$version-windows-x64.zip" .)
ls -l "$packages"
echo "== Windows program and packages built after $((SECONDS - started)) s"

if [[ $run_tests == true ]]; then
    tools/windows_tests.sh "$build" "$packages/velmora-$version-setup.exe"
    echo "== Windows checks passed after $((SECONDS - started)) s"
fi
