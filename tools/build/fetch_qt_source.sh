#!/usr/bin/env bash
# Fetches Debian's source of the qtbase the Linux build uses into a work folder and unpacks it.
# Usage: tools/build/fetch_qt_source.sh WORK   (prints the unpacked source folder on its last line)
set -euo pipefail
work=${1:?usage: tools/build/fetch_qt_source.sh WORK}
exec "$(dirname "$0")/fetch_debian_source.sh" "$work" libqt6core6 qt6-base
