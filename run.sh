#!/usr/bin/env bash
# Builds the program (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh release velmora
exec build/release/app/velmora "$@"
