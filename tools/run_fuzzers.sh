#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each from its seed corpus for a while; fails
# on any finding. Usage: tools/run_fuzzers.sh [SECONDS_EACH]   (default 20)
# New inputs go to a temporary folder, so the corpus in the repository stays as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in go angle command_line; do
    echo "== fuzz_$target for ${seconds}s"
    mkdir -p "$work/$target"
    build/fuzz/tests/fuzz/fuzz_$target -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$work/" "$work/$target" "tests/fuzz/corpus/$target" 2>&1 | tail -n 4
    # libFuzzer exits non-zero on a finding; set -o pipefail carries that here.
done
