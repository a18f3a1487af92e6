#!/usr/bin/env bash
# Remakes docs/screenshot.png: the window after one GO, drawn on a virtual X display.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh release
xvfb-run -a -s "-screen 0 1280x1024x24" build/release/tools/screenshot docs/screenshot.png
echo "wrote docs/screenshot.png"
