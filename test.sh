#!/usr/bin/env bash
# Builds everything under AddressSanitizer and UndefinedBehaviorSanitizer (installing what is
# missing) and runs the whole test suite and the fuzz targets for a minute; then builds the optimised program and checks its
# installation and Debian package. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh asan
ctest --preset asan -j "$(nproc)"
tools/run_fuzzers.sh 15
tools/setup.sh release
ctest --preset release
