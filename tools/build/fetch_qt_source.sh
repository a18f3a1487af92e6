#!/usr/bin/env bash
# Fetches Debian's source of the qtbase the Linux build uses into a work folder, through a private
# apt configuration with a deb-src line for the archive and suite the system's qtbase came from,
# so the system's own sources stay untouched, and unpacks it.
# Usage: tools/build/fetch_qt_source.sh WORK   (prints the unpacked source folder on its last line)
set -euo pipefail
work=${1:?usage: tools/build/fetch_qt_source.sh WORK}
qt_source_version=$(dpkg-query -W -f='${source:Version}' libqt6core6)

mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial"
suite=$(apt-cache policy libqt6core6 | awk '/^ +[0-9]+ .*http/ {print $2, $3; exit}')
archive=${suite%% *}
suite=${suite#* }
suite=${suite%%/*}
cat >"$work/apt/sources.list" <<SOURCES
deb-src $archive $suite main
SOURCES
apt_options=(
    -o "Dir::Etc::SourceList=$work/apt/sources.list"
    -o "Dir::Etc::SourceParts=/nonexistent"
    -o "Dir::State::Lists=$work/apt/lists"
    -o "Dir::Cache::Archives=$work/apt/archives"
    -o "APT::Sandbox::User=root"
)
echo "Fetching the source of qtbase $qt_source_version from $archive $suite" >&2
apt-get "${apt_options[@]}" update -qq >&2
(cd "$work" && apt-get "${apt_options[@]}" source --download-only "qt6-base=$qt_source_version") >&2
tar -xf "$work"/qt6-base_*.orig.tar.* -C "$work"
find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qtbase-*' | head -n 1
