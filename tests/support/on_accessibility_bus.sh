#!/bin/sh
# Runs a command as on a desktop with a screen reader's plumbing: a private X server (Xvfb), a
# session bus and the AT-SPI accessibility bus, with Qt on X11 and its accessibility bridge on.
# Usage: on_accessibility_bus.sh COMMAND [ARGUMENT...]
# Xvfb picks a free display itself (-displayfd) and is waited for at the end: a display number
# chosen beforehand could still belong to a server that an earlier run is shutting down. It runs
# with -noreset: by default an X server starts over when its last client leaves, and the
# accessibility bus launcher is a client that comes and goes before the program under test
# connects. The command starts only once the display answers a client (xdpyinfo): on a busy
# machine Xvfb can take many seconds to start, and a command started before it is up finds no
# desktop. What the server and the bus launcher said is shown when anything fails.
exec dbus-run-session -- sh -c '
    displayfile=$(mktemp)
    serverlog=$(mktemp)
    launcherlog=$(mktemp)
    trap "rm -f \"\$displayfile\" \"\$serverlog\" \"\$launcherlog\"" EXIT
    tell() {
        echo "on_accessibility_bus.sh: $1"
        echo "--- Xvfb said:"
        cat "$serverlog"
        echo "--- the accessibility bus launcher said:"
        cat "$launcherlog"
    }
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$displayfile" \
        2>"$serverlog" &
    server=$!
    # Up to two minutes: the server writes its display number once it takes clients.
    attempt=0
    while [ ! -s "$displayfile" ] && kill -0 "$server" 2>/dev/null && [ $attempt -lt 1200 ]; do
        sleep 0.1
        attempt=$((attempt + 1))
    done
    display=$(cat "$displayfile")
    if [ -z "$display" ]; then
        tell "Xvfb gave no display"
        kill "$server" 2>/dev/null
        exit 1
    fi
    DISPLAY=:$display
    export DISPLAY
    attempt=0
    until xdpyinfo >/dev/null 2>&1; do
        attempt=$((attempt + 1))
        if [ $attempt -ge 600 ]; then
            tell "display $DISPLAY does not answer"
            kill "$server" 2>/dev/null
            exit 1
        fi
        sleep 0.1
    done
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$launcherlog" 2>&1 &
    launcher=$!
    attempt=0
    until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null 2>&1; do
        attempt=$((attempt + 1))
        if [ $attempt -ge 600 ]; then
            tell "the accessibility bus does not answer"
            kill "$launcher" "$server" 2>/dev/null
            exit 1
        fi
        sleep 0.1
    done
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 VELMORA_ACCESSIBILITY_BUS=1 "$@"
    status=$?
    if [ $status -ne 0 ]; then
        tell "the command exited with status $status"
    fi
    kill "$launcher" 2>/dev/null
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    exit $status
' sh "$@"
