#!/usr/bin/env bash
# Fetches Debian's source of the version of an installed package into a work folder, through a
# private apt configuration with a deb-src line for the archive and suite the package came from,
# so the system's own sources stay untouched, and unpacks its upstream source.
# Usage: tools/build/fetch_debian_source.sh WORK INSTALLED_PACKAGE SOURCE_PACKAGE
#        (prints the unpacked source folder on its last line)
set -euo pipefail
work=${1:?usage: tools/build/fetch_debian_source.sh WORK INSTALLED_PACKAGE SOURCE_PACKAGE}
installed=${2:?the installed package whose version is fetched}
source=${3:?the source package it is built from}
version=$(dpkg-query -W -f='${source:Version}' "$installed")

mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial"
suite=$(apt-cache policy "$installed" | awk '/^ +[0-9]+ .*http/ {print $2, $3; exit}')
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
echo "Fetching the source of $source $version from $archive $suite" >&2
apt-get "${apt_options[@]}" update -qq >&2
# The upstream source alone (its Debian patches are not needed for a static library), checked
# against the archive's signed index as apt checks every download.
(cd "$work" && apt-get "${apt_options[@]}" source --download-only --tar-only "$source=$version") >&2
archive_file=$(find "$work" -maxdepth 1 -name "${source}_*.orig.tar.*" -print -quit)
# Read whole (no early end of the pipe, which would fail it).
top=$(tar -tf "$archive_file" | awk -F/ 'NR == 1 {print $1}')
tar -xf "$archive_file" -C "$work"
echo "$work/$top"
