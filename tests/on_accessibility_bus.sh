#!/bin/sh
# Runs a command as on a desktop with a screen reader's plumbing: a private X server (Xvfb), a
# session bus and the AT-SPI accessibility bus, with Qt on X11 and its accessibility bridge on.
# Usage: on_accessibility_bus.sh COMMAND [ARGUMENT...]
# Xvfb picks a free display itself (-displayfd) and is waited for at the end: a display number
# chosen beforehand could still belong to a server that an earlier run is shutting down. It runs
# with -noreset: by default an X server starts over when its last client leaves, and the
# accessibility bus launcher is a client that comes and goes before the program under test
# connects, which then found no display now and then.
exec dbus-run-session -- sh -c '
    displayfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$displayfile" 2>/dev/null &
    server=$!
    for attempt in $(seq 100); do
        [ -s "$displayfile" ] && break
        sleep 0.1
    done
    DISPLAY=:$(cat "$displayfile")
    export DISPLAY
    rm -f "$displayfile"
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    for attempt in $(seq 100); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
        sleep 0.1
    done
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 VELMORA_ACCESSIBILITY_BUS=1 "$@"
    status=$?
    kill "$launcher" 2>/dev/null
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    exit $status
' sh "$@"
