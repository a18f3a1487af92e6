#!/usr/bin/env bash
# Checks the Windows program under Wine on a private Xvfb: the cross-built tests, the printed
# pages against the Linux program's, and a silent install and uninstall.
# Usage: tools/check/windows_tests.sh BUILD_DIR INSTALLER   (windows.sh --test runs it)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(cd "${1:?usage: windows_tests.sh BUILD_DIR INSTALLER}" && pwd)
installer=$(realpath "${2:?usage: windows_tests.sh BUILD_DIR INSTALLER}")

fail() { echo "FAIL: $*" >&2; exit 1; }

# A fresh Wine prefix for every run; no prompt to download Mono or Gecko.
export WINEPREFIX=$build/wine-prefix WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"

# A private X server of its own for each Wine prefix; -noreset: the server must not start over
# each time the last program leaves, while the next one connects.
servers=()
start_display() {
    local file
    file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset 3>"$file" 2>/dev/null &
    servers+=($!)
    for _ in $(seq 1200); do
        [[ -s $file ]] && break
        sleep 0.1
    done
    started_display=:$(cat "$file")
    rm -f "$file"
    [[ $started_display != : ]] || fail "Xvfb gave no display"
}
second_prefix=$WINEPREFIX-2
cleanup() {
    wineserver -k 2>/dev/null || true
    WINEPREFIX=$second_prefix wineserver -k 2>/dev/null || true
    kill "${servers[@]}" 2>/dev/null || true
    wait "${servers[@]}" 2>/dev/null || true
}
trap cleanup EXIT
start_display
export DISPLAY=$started_display

echo "== Wine prefix"
wineboot -i >/dev/null 2>&1
# Windows' own Arial and Courier New are not in Wine: their metric twins take their place, as
# fonts-liberation does on Linux.
fonts='HKCU\Software\Wine\Fonts\Replacements'
wine reg add "$fonts" /v Arial /t REG_SZ /d "Liberation Sans" /f >/dev/null
wine reg add "$fonts" /v "Courier New" /t REG_SZ /d "Liberation Mono" /f >/dev/null
# With no window manager on the X server, Wine waits two seconds for one to withdraw every window
# that closes, and a test closes dozens; unmanaged windows close at once.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null
wineserver -w

# Two halves run side by side, each in a prefix and on an X server of its own, so that neither's
# windows take the keyboard from the other's.
echo "== tests under Wine, in two halves side by side"
rm -rf "$second_prefix"
cp -a "$WINEPREFIX" "$second_prefix"
start_display
second_display=$started_display
# Each half's server stays up from its first test to its last (-p: persistent), so that no test
# starts while the server of the one before is shutting down (a program started then could fail
# before it ran), and none waits for a server to start.
run_half() { # HALF PREFIX DISPLAY: every second test, from the HALF-th
    WINEPREFIX=$2 wineserver -p
    (cd "$build" && WINEPREFIX=$2 DISPLAY=$3 ctest --output-on-failure --timeout 600 -I "$1,,2") \
        >"$build/wine-tests-$1.log" 2>&1
}
run_half 1 "$WINEPREFIX" "$DISPLAY" &
first_half=$!
run_half 2 "$second_prefix" "$second_display" &
second_half=$!
halves_passed=true
wait "$first_half" || halves_passed=false
wait "$second_half" || halves_passed=false
cat "$build/wine-tests-1.log" "$build/wine-tests-2.log"
$halves_passed || fail "a test under Wine failed (above)"
# The persistent servers end here; the checks below start servers that end with their programs.
for prefix in "$WINEPREFIX" "$second_prefix"; do
    WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    WINEPREFIX=$prefix wineserver -w
done
rm -rf "$second_prefix"

echo "== printed pages, byte for byte as on Linux"
linux=build/release/app/velmora
[[ -x $linux ]] || tools/build/setup.sh release velmora
for arguments in "--print --pages all" "--print --side 65" "--print --from 9999,9990"; do
    # shellcheck disable=SC2086 # the arguments are words
    linux_hash=$("$linux" $arguments 2>/dev/null | sha256sum | cut -c1-64)
    # shellcheck disable=SC2086
    # Qt's project set-up puts a Windows build's programs at the top of the build folder.
    windows_hash=$(wine "$build/velmora-cli.exe" $arguments 2>/dev/null |
        sha256sum | cut -c1-64)
    echo "$arguments: $windows_hash"
    [[ $linux_hash == "$windows_hash" ]] || fail "$arguments differs from Linux ($linux_hash)"
done

echo "== a reader that goes away ends the printing quietly"
for attempt in 1 2 3; do
    first=$( { wine "$build/velmora-cli.exe" --print --pages all 2>"$build/head-errors.txt"
               echo $? >"$build/head-status.txt"; } | head -n 1)
    status=$(cat "$build/head-status.txt")
    [[ $first == 2$'\t'1$'\t'* ]] || fail "try $attempt: head read '$first'"
    [[ $status == 0 ]] || fail "try $attempt: exit status $status: $(cat "$build/head-errors.txt")"
    [[ ! -s $build/head-errors.txt ]] || fail "try $attempt: said $(cat "$build/head-errors.txt")"
done
echo ok

echo "== the portable zip unpacks into a folder of its own"
zip=$(ls "$(dirname "$installer")"/velmora-*-windows-x64.zip)
folder=$(basename "$zip" -windows-x64.zip)
listing=$(cd "$build" && cmake -E tar tf "$zip")
grep -qx "$folder/velmora.exe" <<<"$listing" || fail "the zip holds: $listing"
! grep -qv "^$folder/" <<<"$listing" || fail "the zip has files outside $folder/: $listing"
echo ok

echo "== silent install"
user_folder=$WINEPREFIX/drive_c/users/$(id -un)
installed=$user_folder/AppData/Local/Programs/Velmora
shortcut="$user_folder/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Velmora.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora'
wine "$installer" /S
wineserver -w
for file in velmora.exe velmora-cli.exe LICENSE README.md uninstall.exe; do
    [[ -s $installed/$file ]] || fail "$installed/$file was not installed"
done
[[ -f $shortcut ]] || fail "no Start menu entry"
version=$(wine "$installed/velmora-cli.exe" --version | tr -d '\r')
[[ $version == "$("$linux" --version)" ]] || fail "the installed program says '$version'"
echo "installed: $version"
entry=$(wine reg query "$uninstall_key" | tr -d '\r')
for value in DisplayName DisplayVersion Publisher DisplayIcon UninstallString; do
    grep -q "^ *$value " <<<"$entry" || fail "the apps list entry has no $value"
done
grep -q "Publisher .*the Velmora developers" <<<"$entry" || fail "publisher: $entry"

echo "== silent uninstall"
# A zoom chosen with the keys, as the program keeps it (QSettings' place on Windows).
wine reg add 'HKCU\Software\velmora\velmora\window' /v zoom /t REG_SZ /d 150 /f >/dev/null
# The uninstaller copies itself elsewhere and returns; wineserver -w waits for the copy.
wine "$installed/uninstall.exe" /S
wineserver -w
[[ ! -e $installed ]] || fail "left behind: $(find "$installed")"
[[ ! -e $shortcut ]] || fail "the Start menu entry was left behind"
if wine reg query "$uninstall_key" >/dev/null 2>&1; then
    fail "the apps list entry was left behind"
fi
if wine reg query 'HKCU\Software\velmora' >/dev/null 2>&1; then
    fail "the program's settings were left behind"
fi
echo "ok"
