#!/usr/bin/env bash
# Builds the program (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/build/setup.sh program velmora
exec build/program/app/velmora "$@"
