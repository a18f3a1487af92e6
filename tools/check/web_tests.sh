#!/usr/bin/env bash
# The browser checks of the web site: Debian's Chromium, headless, driven through the DevTools
# protocol by tests/web/browser_checks.py, against the Linux program's printed rows and the Linux
# window's picture of a page, by tests/web/touch_checks.py as tablets and a phone by finger, and by
# tests/web/screen_reader_checks.py through the accessibility tree a screen reader reads, by
# tests/web/orca_page_walk.py through Orca itself, in English and German; then the
# page's core in all three engines schools' machines run (Chromium, Firefox ESR and WebKitGTK, on
# Xvfb) by tests/web/engine_checks.py.
# Usage: tools/check/web_tests.sh SITE
set -euo pipefail
cd "$(dirname "$0")/../.."
site=${1:?usage: tools/check/web_tests.sh SITE}
tools/build/install_packages.sh chromium python3-websocket python3-pil firefox-esr \
    webkit2gtk-driver xvfb xauth
tools/build/setup.sh release velmora
tools/build/setup.sh release screenshot
pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT
xvfb-run -a -s "-screen 0 1280x1024x24" build/release/tools/generate/screenshot "$pictures"
# The same in German, for the page asked for in German.
mkdir -p "$pictures/languages/de"
xvfb-run -a -s "-screen 0 1280x1024x24" build/release/tools/generate/screenshot \
    "$pictures/languages/de" de
/usr/bin/python3 tests/web/browser_checks.py "$site" build/release/app/velmora \
    "$pictures/screenshot.png"
/usr/bin/python3 tests/web/touch_checks.py "$site" build/release/app/velmora
/usr/bin/python3 tests/web/screen_reader_checks.py "$site" build/release/app/velmora
for language in en de; do
    tests/support/on_accessibility_bus.sh /usr/bin/python3 tests/web/orca_page_walk.py "$site" \
        "$language"
done
xvfb-run -a -s "-screen 0 1600x1200x24" /usr/bin/python3 tests/web/engine_checks.py "$site" \
    build/release/app/velmora "$pictures/screenshot.png"
