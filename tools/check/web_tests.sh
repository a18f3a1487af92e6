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
# The checks are ctest's tests of the optimised Linux build, which knows the site's folder.
tools/build/setup.sh release velmora
cmake --preset release -DVELMORA_WEB_SITE="$(cd "$site" && pwd)" >/dev/null
cmake --build --preset release -j "$(nproc)" --target velmora screenshot
ctest --preset web
