#!/usr/bin/env bash
# Runs a Windows program under Wine, for ctest (the cross build's CMAKE_CROSSCOMPILING_EMULATOR):
# wine_run.sh PROGRAM [ARGUMENT...]. Qt Test's report reaches Linux only through a file
# (-o FILE,txt), so that file is shown after the run. Expects WINEPREFIX and DISPLAY set.
set -uo pipefail
report=
for argument in "$@"; do
    if [[ $argument == *,txt ]]; then
        report=${argument%,txt}
    fi
done
[[ -z $report ]] || rm -f "$report"
wine "$@"
status=$?
[[ -z $report || ! -f $report ]] || cat "$report"
exit "$status"
