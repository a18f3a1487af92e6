#!/usr/bin/env bash
# Checks an installation and the Debian package of a build: check_install.sh BUILD_DIR APP_ID
set -euo pipefail

build=$(cd "${1:?usage: check_install.sh BUILD_DIR APP_ID}" && pwd)
app_id=${2:?usage: check_install.sh BUILD_DIR APP_ID}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

check_tree() {
    local root=$1
    local desktop=$root/share/applications/$app_id.desktop
    for file in bin/velmora share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
                share/man/man1/velmora.1.gz share/doc/velmora/copyright \
                share/doc/velmora/changelog.gz share/doc/velmora/README.md.gz; do
        [ -s "$root/$file" ] || fail "$root/$file is missing"
    done
    [ -x "$root/bin/velmora" ] || fail "velmora is not executable"
    compgen -G "$root/lib/*/velmora/velmora-window.so" >/dev/null ||
        fail "the window's module is missing"
    for size in 32 48 64 128 256; do
        icon=$root/share/icons/hicolor/${size}x${size}/apps/velmora.png
        [ -s "$icon" ] || fail "$icon is missing"
        file -b "$icon" | grep -q "PNG image data, $size x $size," ||
            fail "the ${size}x${size} icon is: $(file -b "$icon")"
    done
    desktop-file-validate "$desktop" || fail "desktop entry does not validate"
    grep -qx 'Categories=Education;Math;' "$desktop" || fail "desktop entry categories"
    grep -qx 'Icon=velmora' "$desktop" || fail "desktop icon"
    appstreamcli validate --no-net "$root/share/metainfo/$app_id.metainfo.xml" ||
        fail "the software-centre entry does not validate"
    # The manual page has the sections a reader looks for.
    local manual
    manual=$(zcat "$root/share/man/man1/velmora.1.gz")
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS EXAMPLES '"SEE ALSO"'; do
        grep -q "^\.SH $section" <<<"$manual" || fail "the manual page has no $section"
    done
    # What the manual points to is installed.
    grep -q "/usr/share/doc/velmora/README.md.gz" <<<"$manual" ||
        fail "the manual page does not name the installed README"
}

echo "== install into a temporary prefix"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
check_tree "$work/prefix"
echo "ok"

echo "== Debian package"
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/velmora_*.deb) || fail "no package was made"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# The package names alone, one a line, without versions.
depends_names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libqrencode4 libc6 libstdc++6 fonts-liberation \
    qt6-wayland; do
    grep -qx "$needed" <<<"$depends_names" || fail "package does not depend on $needed"
done
[[ $depends != *libasan* ]] || fail "package depends on a sanitizer runtime"
dpkg-deb -x "$deb" "$work/unpacked"
check_tree "$work/unpacked/usr"
for binary in "$work"/unpacked/usr/bin/velmora "$work"/unpacked/usr/lib/*/velmora/velmora-window.so \
    "$work"/unpacked/usr/lib/*/velmora/velmora-sound.so; do
    if ldd "$binary" | grep -q 'not found'; then
        fail "unresolved libraries of $binary: $(ldd "$binary" | grep 'not found')"
    fi
done
# The installed program opens its window from the installed module: still running when stopped
# (a module not found ends it at once, with status 1).
status=0
QT_QPA_PLATFORM=offscreen timeout 5 "$work/unpacked/usr/bin/velmora" >/dev/null 2>&1 || status=$?
[ $status -eq 124 ] || fail "the installed program did not open its window (status $status)"

echo "== lintian"
# --fail-on makes errors and warnings fail; the rest is shown for reading.
lintian --fail-on error,warning --info "$deb" || fail "lintian found errors or warnings"
echo "ok: $(basename "$deb")"
