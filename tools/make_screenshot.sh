#!/usr/bin/env bash
# Remakes docs/screenshot.png (the window after one GO) and docs/triangle.png (the Triangle
# window), drawn on a virtual X display.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh release
xvfb-run -a -s "-screen 0 1280x1024x24" build/release/tools/screenshot docs/screenshot.png \
    docs/triangle.png
echo "wrote docs/screenshot.png and docs/triangle.png"
