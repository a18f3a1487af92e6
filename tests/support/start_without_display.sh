#!/bin/sh
# Starts the program where no desktop can be reached, or where Qt cannot start for another
# reason, and checks what it says: exit status 1, no core dump, EXPECTED in its output and
# UNEXPECTED ("-" for none) not.
# Usage: start_without_display.sh EXPECTED UNEXPECTED PROGRAM [VARIABLE=VALUE...]
#   The program runs with WAYLAND_DISPLAY, QT_QPA_PLATFORM and DISPLAY unset, then the
#   assignments set.
expected=$1
unexpected=$2
program=$3
shift 3
out=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u DISPLAY "$@" "$program" 2>&1)
code=$?
echo "$out"
echo "exit status $code"
case "$out" in
*"$expected"*) ;;
*) echo "FAIL: expected to read: $expected"; exit 1 ;;
esac
if [ "$unexpected" != - ]; then
    case "$out" in
    *"$unexpected"*) echo "FAIL: should not read: $unexpected"; exit 1 ;;
    esac
fi
test "$code" -eq 1
