#!/usr/bin/env bash
# Builds everything under AddressSanitizer and UndefinedBehaviorSanitizer (installing what is
# missing) and runs the whole test suite and the fuzz targets for a minute; then builds the
# optimised program and checks its installation, its Debian package and a session under
# valgrind. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
tools/build/setup.sh asan
ctest --preset asan -j "$(nproc)"
tools/check/run_fuzzers.sh 15
tools/build/setup.sh release release_checks
ctest --preset release
