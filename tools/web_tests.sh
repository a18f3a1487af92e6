#!/usr/bin/env bash
# The browser checks of the web site: Debian's Chromium, headless, driven through the DevTools
# protocol by tests/web/browser_checks.py, against the Linux program's printed rows.
# Usage: tools/web_tests.sh SITE
set -euo pipefail
cd "$(dirname "$0")/.."
site=${1:?usage: tools/web_tests.sh SITE}
tools/install_packages.sh chromium python3-websocket python3-pil
tools/setup.sh release velmora
/usr/bin/python3 tests/web/browser_checks.py "$site" build/release/app/velmora
