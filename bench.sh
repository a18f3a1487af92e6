#!/usr/bin/env bash
# Builds the optimised program (installing what is missing), runs every benchmark and prints one
# table of the measured figures beside their goals; each benchmark prints its own row.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh release >/dev/null
bin=build/release/bench
on_xvfb() { xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb "$@"; }

echo "Measuring (this takes a minute or two)..." >&2
printf '| %-46s | %-40s | %-16s | %-7s |\n' Figure Measured Goal Result
printf '|%s|%s|%s|%s|\n' "$(printf -- '-%.0s' {1..48})" "$(printf -- '-%.0s' {1..42})" \
    "$(printf -- '-%.0s' {1..18})" "$(printf -- '-%.0s' {1..9})"
QT_QPA_PLATFORM=offscreen "$bin/page_latency" 2>/dev/null
on_xvfb "$bin/page_latency" 2>/dev/null
QT_QPA_PLATFORM=offscreen "$bin/startup_compare" "$bin/startup_velmora" "$bin/startup_bare" 31
on_xvfb "$bin/startup_compare" "$bin/startup_velmora" "$bin/startup_bare" 31 2>/dev/null
"$bin/search_throughput"
"$bin/print_rate" build/release/window/velmora
