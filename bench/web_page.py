#!/usr/bin/env python3
"""The web page's size and start: the program's .wasm compressed with gzip -9, and the time from
navigation to the first painted window in Debian's headless Chromium, as the browser measures it
(the page's performance mark; median of five fresh starts, each with an empty browser profile,
from a server on 127.0.0.1). Prints the two rows of
the benchmark table that ./bench.sh shows.

Usage: web_page.py SITE
"""

import gzip
import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import browser_checks  # noqa: E402 (found through the path above)

WIDTHS = (46, 40, 16, 7)  # as bench/table_row.h


def row(figure, measured, goal, met):
    cells = (figure, measured, goal, "met" if met else "NOT met")
    print("| " + " | ".join(f"{cell:<{width}}" for cell, width in zip(cells, WIDTHS)) + " |",
          flush=True)


def first_paint(site):
    server = browser_checks.serve(site)
    profile = tempfile.mkdtemp(prefix="velmora-bench-")
    browser = browser_checks.Browser(profile)
    try:
        browser.call("Page.enable")
        browser.call("Page.navigate",
                     url=f"http://127.0.0.1:{server.server_address[1]}/index.html")
        seconds = browser_checks.first_paint_seconds(browser)
        return float("inf") if seconds is None else seconds
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)


def main():
    site = sys.argv[1]
    with open(os.path.join(site, "velmora.wasm"), "rb") as program:
        raw = program.read()
    compressed = len(gzip.compress(raw, compresslevel=9))
    row("Web page program, gzip -9", f"{compressed / 1e6:.2f} MB ({len(raw) / 1e6:.1f} MB raw)",
        "<= 5 MB", compressed <= 5e6)
    seconds = statistics.median(first_paint(site) for _ in range(5))
    row("Web page, navigation to first paint (5 runs)",
        f"{seconds:.2f} s, headless Chromium", "< 2 s", seconds < 2)
    return 0


if __name__ == "__main__":
    sys.exit(main())
