#!/usr/bin/env bash
# Builds liblouis, which writes a worksheet in braille, as a static library for the Windows
# program from Debian's source of the version the Linux program links (liblouis20), once, with
# the tables the program uses and those they include: the result lives in
# build/deps/louis-windows-VERSION (lib, include, share/liblouis/tables) and is reused while it is
# there. It is C: under a minute to build.
# Usage: tools/build/build_louis.sh   (prints the install folder on its last line)
set -euo pipefail
cd "$(dirname "$0")/../.."
project=$PWD

tools/build/install_packages.sh autoconf automake libtool pkg-config mingw-w64 liblouis-dev \
    liblouis-data >&2
version=$(dpkg-query -W -f='${source:Version}' liblouis20)
prefix=$project/build/deps/louis-windows-$version
if [[ -f $prefix/.complete ]]; then
    echo "$prefix"
    exit 0
fi

work=$project/build/deps/louis-work-windows
rm -rf "$work" "$prefix"
mkdir -p "$work"
source_dir=$(tools/build/fetch_debian_source.sh "$work" liblouis20 liblouis | tail -n 1)
echo "Building liblouis $version for Windows into $prefix" >&2
# The library alone, with 32-bit characters as on Linux: no tools, no Python, no tests.
(
    cd "$source_dir"
    [[ -x configure ]] || autoreconf -fi >"$work/autoreconf.log" 2>&1
    ./configure --host=x86_64-w64-mingw32 --prefix="$prefix" --enable-static --disable-shared \
        --enable-ucs4 --without-yaml --disable-dependency-tracking >"$work/configure.log"
    make -C gnulib -j"$(nproc)" >"$work/build.log" 2>&1
    make -C liblouis -j"$(nproc)" >>"$work/build.log" 2>&1
    make -C liblouis install >"$work/install.log"
)
# The tables of the languages that have braille, and every table they include, from the same
# version's data as Linux reads.
tables=$prefix/share/liblouis/tables
mkdir -p "$tables"
needed=(en-ueb-g1.ctb de-g1.ctb fr-bfu-comp6.utb)
while ((${#needed[@]})); do
    table=${needed[0]}
    needed=("${needed[@]:1}")
    [[ -f $tables/$table ]] && continue
    cp "/usr/share/liblouis/tables/$table" "$tables/"
    while read -r included; do
        needed+=("$included")
    done < <(awk 'tolower($1) == "include" {print $2}' "/usr/share/liblouis/tables/$table")
done
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
