#!/usr/bin/env bash
# Runs a Windows program under Wine, for ctest (the cross build's CMAKE_CROSSCOMPILING_EMULATOR):
# wine_run.sh PROGRAM [ARGUMENT...]. Qt Test's report reaches Linux only through a file
# (-o FILE,txt), so that file is shown after the run. Expects WINEPREFIX and DISPLAY set.
#
# The program's output goes to a file, shown once it has ended: Wine's own helper processes
# (services, devices, the desktop), which the first program starts, inherit its output and live
# as long as the Wine server; were that output ctest's pipe, ctest would wait for them to end
# before it took the test as done.
set -uo pipefail
report=
for argument in "$@"; do
    if [[ $argument == *,txt ]]; then
        report=${argument%,txt}
    fi
done
[[ -z $report ]] || rm -f "$report"
output=$(mktemp)
trap 'rm -f "$output"' EXIT
wine "$@" >"$output" 2>&1
status=$?
cat "$output"
[[ -z $report || ! -f $report ]] || cat "$report"
exit "$status"
