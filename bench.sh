#!/usr/bin/env bash
# Builds the optimised program (installing what is missing), runs every benchmark and prints one
# table of the measured figures beside their goals; each benchmark prints its own row. The last
# line counts the goals not met; with --strict, any goal not met makes the exit status 1.
# Usage: ./bench.sh [--strict]
set -euo pipefail
cd "$(dirname "$0")"
strict=0
[ "${1:-}" = --strict ] && strict=1
tools/build/setup.sh release >/dev/null
bin=build/release/bench
on_xvfb() { xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb "$@"; }

rows=$(mktemp)
trap 'rm -f "$rows"' EXIT
echo "Measuring (this takes a minute or two)..." >&2
cpu=$(grep -m1 '^model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')
printf 'CPU: %s, %s cores\n\n' "${cpu:-unknown}" "$(nproc)"
"$bin/bench_heading"
{
    QT_QPA_PLATFORM=offscreen "$bin/page_latency" 2>/dev/null
    on_xvfb "$bin/page_latency" 2>/dev/null
    QT_QPA_PLATFORM=offscreen "$bin/startup_compare" "$bin/startup_velmora" "$bin/startup_bare" 31 \
        "$bin/startup_bare_text"
    on_xvfb "$bin/startup_compare" "$bin/startup_velmora" "$bin/startup_bare" 31 \
        "$bin/startup_bare_text" 2>/dev/null
    "$bin/command_line_start" build/release/app/velmora "$bin/command_line_probe" 61
    "$bin/search_throughput"
    "$bin/measure_search_time"
    QT_QPA_PLATFORM=offscreen "$bin/plot_redraw" 2>/dev/null
    "$bin/print_rate" build/release/app/velmora "$bin/reference_print"
    # The web page, once ./web.sh has built it (its Qt takes about 10 minutes the first time).
    if [[ -f build/web/site/velmora.wasm ]]; then
        tools/build/install_packages.sh chromium python3-websocket python3-pil >&2
        /usr/bin/python3 bench/web_page.py build/web/site
    else
        echo "(the web page's rows need ./web.sh first)" >&2
    fi
} | tee "$rows"
not_met=$(grep -c '| NOT met |' "$rows" || true)
echo
echo "Goals not met: $not_met"
if ((strict && not_met > 0)); then
    exit 1
fi
