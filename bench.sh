#!/usr/bin/env bash
# Builds the optimised program (installing what is missing), runs every benchmark and prints one
# table of the measured figures beside their goals.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh release >/dev/null
bin=build/release/bench

have_xvfb=0
command -v xvfb-run >/dev/null && have_xvfb=1
on_xcb() { xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb "$@"; }

echo "Measuring (this takes a minute or two)..." >&2
read -r _ pairs search_rate plain_rate < <("$bin/search_throughput")
read -r _ _ pages off_median off_p95 off_max < <(QT_QPA_PLATFORM=offscreen "$bin/page_latency" 2>/dev/null)
read -r _ _ runs off_start off_bare_start off_kib off_bare_kib < <(
    QT_QPA_PLATFORM=offscreen "$bin/startup_compare" "$bin/startup_velmora" "$bin/startup_bare" 31)
if ((have_xvfb)); then
    read -r _ _ _ xcb_median xcb_p95 xcb_max < <(on_xcb "$bin/page_latency" 2>/dev/null)
    read -r _ _ _ xcb_start xcb_bare_start xcb_kib xcb_bare_kib < <(
        on_xcb "$bin/startup_compare" "$bin/startup_velmora" "$bin/startup_bare" 31 2>/dev/null)
fi

verdict() { awk -v m="$1" -v g="$2" 'BEGIN { print (m <= g) ? "met" : "NOT met" }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
row() { printf '| %-44s | %-26s | %-16s | %-7s |\n' "$@"; }

echo
row "Figure" "Measured" "Goal" "Result"
row "--------------------------------------------" "--------------------------" "----------------" "-------"
row "Page latency, offscreen (median of $pages)" "$off_median ms (p95 $off_p95, max $off_max)" "<= 16.7 ms" \
    "$(verdict "$off_p95" 16.7)"
if ((have_xvfb)); then
    row "Page latency, xcb on Xvfb (median of $pages)" "$xcb_median ms (p95 $xcb_p95, max $xcb_max)" \
        "<= 16.7 ms" "$(verdict "$xcb_p95" 16.7)"
fi
for platform in offscreen xcb; do
    if [ "$platform" = xcb ] && ((!have_xvfb)); then continue; fi
    if [ "$platform" = xcb ]; then
        start=$xcb_start bare_start=$xcb_bare_start kib=$xcb_kib bare_kib=$xcb_bare_kib
    else
        start=$off_start bare_start=$off_bare_start kib=$off_kib bare_kib=$off_bare_kib
    fi
    r=$(ratio "$start" "$bare_start")
    row "Start to first paint, $platform (median of $runs)" "$start ms vs bare $bare_start ms (x$r)" \
        "<= 1.2 x bare" "$(verdict "$r" 1.2)"
    r=$(ratio "$kib" "$bare_kib")
    row "Peak resident memory, $platform" "$kib KiB vs bare $bare_kib KiB (x$r)" "<= 1.2 x bare" \
        "$(verdict "$r" 1.2)"
done
r=$(ratio "$plain_rate" "$search_rate")
row "Search, pairs tested per second" "$(awk -v s="$search_rate" 'BEGIN{printf "%.3g", s}') vs plain loop $(awk -v s="$plain_rate" 'BEGIN{printf "%.3g", s}')" \
    ">= plain loop" "$(awk -v s="$search_rate" -v p="$plain_rate" 'BEGIN { print (s >= p) ? "met" : "NOT met" }')"
echo
echo "Sweep: $pairs pairs from (2, 1) to (9999, 9998); the search pages as GO does, without a window."
