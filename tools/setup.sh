#!/usr/bin/env bash
# Installs what the build needs (Debian packages), then configures and builds one preset.
# Usage: tools/setup.sh PRESET [TARGET]   (without TARGET it builds everything)
set -euo pipefail

preset=${1:?usage: tools/setup.sh PRESET [TARGET]}
target=${2:-all}
cd "$(dirname "$0")/.."

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-wayland libgl-dev
    libgtest-dev libgmock-dev
    fonts-liberation
    xvfb xauth valgrind
    dbus at-spi2-core python3-pyatspi xdotool
    dpkg-dev desktop-file-utils file lintian appstream help2man
    clang-14 libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    if ((EUID == 0)); then
        sudo=()
    else
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
fi

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)" --target "$target"
