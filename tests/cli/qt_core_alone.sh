#!/bin/sh
# A command-line job loads Qt Core alone, by the dynamic loader's own account (LD_DEBUG=files):
# neither Qt Gui nor Qt Widgets. (A worksheet, which is drawn, loads the window's module with Qt
# Gui; its options are read, and refused, before that.) Usage: qt_core_alone.sh VELMORA
program=${1:?usage: qt_core_alone.sh VELMORA}
for job in "--version" "--help" "--side 65" "--print --pages 2" "--hypotenuse 65" \
    "--worksheet 13,4 --output sheet.pdf --blank q"; do
    # shellcheck disable=SC2086 # the job's words are its arguments
    loaded=$(LD_DEBUG=files "$program" $job 2>&1 >/dev/null | grep -o 'file=libQt6[A-Za-z]*' | sort -u)
    echo "$job: $(echo $loaded)"
    echo "$loaded" | grep -q 'file=libQt6Core' || { echo "FAIL: $job loaded no Qt Core"; exit 1; }
    if echo "$loaded" | grep -q -e 'file=libQt6Gui' -e 'file=libQt6Widgets'; then
        echo "FAIL: $job loaded Qt Gui or Qt Widgets"
        exit 1
    fi
done
