#!/usr/bin/env bash
# Checks an installation and the Debian package of a build: check_install.sh BUILD_DIR
set -euo pipefail

build=$(cd "${1:?usage: check_install.sh BUILD_DIR}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# The width and height in a PNG file's header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3*256+$4 "x" $7*256+$8}'; }

check_tree() {
    local root=$1
    for file in bin/velmora share/applications/velmora.desktop \
                share/icons/hicolor/32x32/apps/velmora.png \
                share/icons/hicolor/64x64/apps/velmora.png \
                share/icons/hicolor/scalable/apps/velmora.svg; do
        [ -s "$root/$file" ] || fail "$root/$file is missing"
    done
    [ -x "$root/bin/velmora" ] || fail "velmora is not executable"
    [ "$(png_size "$root/share/icons/hicolor/32x32/apps/velmora.png")" = 32x32 ] ||
        fail "the 32x32 icon is $(png_size "$root/share/icons/hicolor/32x32/apps/velmora.png")"
    desktop-file-validate "$root/share/applications/velmora.desktop" ||
        fail "desktop entry does not validate"
    grep -qx 'Categories=Education;Math;' "$root/share/applications/velmora.desktop" ||
        fail "desktop entry categories"
    grep -qx 'Icon=velmora' "$root/share/applications/velmora.desktop" || fail "desktop icon"
    grep -q '<svg' "$root/share/icons/hicolor/scalable/apps/velmora.svg" || fail "svg icon"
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
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 fonts-liberation qt6-wayland; do
    [[ ",$depends" == *[\ ,]"$needed"[\ ,\(]* || ",$depends," == *[\ ,]"$needed", ]] ||
        fail "package does not depend on $needed"
done
[[ $depends != *libasan* ]] || fail "package depends on a sanitizer runtime"
dpkg-deb -x "$deb" "$work/unpacked"
check_tree "$work/unpacked/usr"
if ldd "$work/unpacked/usr/bin/velmora" | grep -q 'not found'; then
    fail "unresolved libraries: $(ldd "$work/unpacked/usr/bin/velmora" | grep 'not found')"
fi
echo "ok: $(basename "$deb")"
