#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each from its seed corpus for a while, with
# its dictionary where it has one; fails on any finding.
# Usage: tools/run_fuzzers.sh [SECONDS_EACH [TARGET...]]   (default 15 s each, every target)
# New inputs go to a temporary folder, so the corpus in the repository stays as it is; a finding
# is kept as fuzz-finding-* in the current folder.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-15}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(go angle command_line settings_file)
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in "${targets[@]}"; do
    echo "== fuzz_$target for ${seconds}s"
    mkdir -p "$work/$target"
    dictionary=()
    [[ -f tests/fuzz/$target.dict ]] && dictionary=(-dict="tests/fuzz/$target.dict")
    build/fuzz/tests/fuzz/fuzz_$target -max_total_time="$seconds" -print_final_stats=1 \
        "${dictionary[@]}" -artifact_prefix="$PWD/fuzz-finding-$target-" \
        "$work/$target" "tests/fuzz/corpus/$target" 2>&1 | tail -n 4
    # libFuzzer exits non-zero on a finding; set -o pipefail carries that here.
done
