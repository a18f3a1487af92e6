#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each from its seed corpus for a while, with
# its dictionary where it has one; fails on any finding.
# Usage: tools/check/run_fuzzers.sh [SECONDS_EACH [TARGET...]]   (default 15 s each, every target)
# New inputs go to a temporary folder, so the corpus in the repository stays as it is; a finding
# is kept as fuzz-finding-* in the current folder.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-15}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(go angle command_line settings_file)
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fuzz() {
    local target=$1
    mkdir -p "$work/$target"
    local dictionary=()
    [[ -f tests/fuzz/$target.dict ]] && dictionary=(-dict="tests/fuzz/$target.dict")
    build/fuzz/tests/fuzz/fuzz_$target -max_total_time="$seconds" -print_final_stats=1 \
        "${dictionary[@]}" -artifact_prefix="$PWD/fuzz-finding-$target-" \
        "$work/$target" "tests/fuzz/corpus/$target" >"$work/$target.log" 2>&1 ||
        touch "$work/$target.failed" # libFuzzer exits non-zero on a finding
}

# One target a core at a time.
running=0
for target in "${targets[@]}"; do
    if ((running == $(nproc))); then
        wait -n
        running=$((running - 1))
    fi
    fuzz "$target" &
    running=$((running + 1))
done
wait
failed=0
for target in "${targets[@]}"; do
    echo "== fuzz_$target for ${seconds}s"
    if [[ -e $work/$target.failed ]]; then
        tail -n 60 "$work/$target.log"
        failed=1
    else
        tail -n 4 "$work/$target.log"
    fi
done
exit "$failed"
