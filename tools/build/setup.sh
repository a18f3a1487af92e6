#!/usr/bin/env bash
# Installs what the build needs (Debian packages), then configures and builds one preset.
# Usage: tools/build/setup.sh PRESET [TARGET]   (without TARGET it builds everything)
set -euo pipefail

preset=${1:?usage: tools/build/setup.sh PRESET [TARGET]}
target=${2:-all}
cd "$(dirname "$0")/../.."

# What building and starting the program needs; the "program" preset needs no more.
packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-wayland libgl-dev libqrencode-dev liblouis-dev qt6-multimedia-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-liberation
)
# What the tests, checks, packages and benchmarks need besides.
[[ $preset == program ]] || packages+=(
    libgtest-dev libgmock-dev
    xvfb xauth x11-utils valgrind
    dbus at-spi2-core python3-pyatspi xdotool xclip orca matchbox-window-manager
    chromium firefox-esr
    dpkg-dev desktop-file-utils file lintian appstream help2man
    clang-14 libclang-rt-14-dev
    python3 unicode-data poppler-utils zbar-tools
)

tools/build/install_packages.sh "${packages[@]}"

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)" --target "$target"
