#!/usr/bin/env bash
# The Windows program, cross-built here: ./windows.sh builds velmora.exe and velmora-cli.exe for
# Windows x64 (static, one file each), the per-user installer and the portable zip in
# build/windows/packages. ./windows.sh --test also builds the tests and runs them under Wine on a
# private Xvfb, compares the printed pages with the Linux program's, and installs and uninstalls
# the installer silently. The first run builds a static Qt (about half an hour on 2 cores) into a
# cache that later runs reuse (tools/build/build_windows_qt.sh). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
project=$PWD
run_tests=false
[[ ${1:-} == --test ]] && run_tests=true

started=$SECONDS
tools/build/install_packages.sh nsis zip wine wine64 xvfb xauth fonts-liberation \
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
qt=$(tools/build/build_windows_qt.sh | tail -n 1)
echo "== static Qt ready after $((SECONDS - started)) s: $qt"
qrencode=$(tools/build/build_qrencode.sh windows | tail -n 1)
louis=$(tools/build/build_louis.sh | tail -n 1)

build=build/windows
VELMORA_WINDOWS_QT=$qt cmake --preset windows --no-warn-unused-cli -DVELMORA_QRENCODE="$qrencode" \
    -DVELMORA_LOUIS="$louis" \
    -DVELMORA_TESTS="$([[ $run_tests == true ]] && echo ON || echo OFF)" >/dev/null
cmake --build --preset windows --parallel "$(nproc)"

# The packages: both programs stripped, the licence and the README, in an installer and a zip.
cmake --build --preset windows --target windows_packages
packages=$project/$build/packages
ls -l "$packages"
echo "== Windows program and packages built after $((SECONDS - started)) s"

if [[ $run_tests == true ]]; then
    tools/check/windows_tests.sh "$build" "$packages"/velmora-*-setup.exe
    echo "== Windows checks passed after $((SECONDS - started)) s"
fi
