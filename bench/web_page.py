#!/usr/bin/env python3
"""The web page's weight and start. The program's .wasm as a server sends it: its precompressed
copies (.br, .gz) and raw. The time from navigation to the first painted window in Debian's
headless Chromium, as the browser measures it (the page's performance mark; median of five fresh
starts, each with an empty browser profile, from a server on 127.0.0.1). Then the same over a
school's links, through the DevTools protocol's network conditions (10 Mbit/s with 40 ms of
latency; 2 Mbit/s with 150 ms, a poor Wi-Fi), from a server that sends the site's precompressed
copies as README sets one up and from one that sends every file as it is: a first visit, and a
repeat visit once the page's files are kept, from a server that never answers "not modified",
with what it had to send again. Prints the rows of the benchmark table that ./bench.sh shows.

Usage: web_page.py SITE
"""

import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import browser_checks  # noqa: E402 (found through the path above)

WIDTHS = (46, 40, 16, 7)  # as bench/table_row.h


def row(figure, measured, goal, met):
    cells = (figure, measured, goal, "-" if met is None else "met" if met else "NOT met")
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


class NeverNotModified:
    """Sends every file whole each time, as a server that cannot tell "not modified"."""

    def send_head(self):
        del self.headers["If-Modified-Since"]
        return super().send_head()


class FreshSiteHandler(NeverNotModified, browser_checks.SiteHandler):
    pass


class FreshPrecompressedHandler(NeverNotModified, browser_checks.PrecompressedSiteHandler):
    pass


LINKS = {"10 Mbit/s, 40 ms": (10e6, 40), "2 Mbit/s, 150 ms": (2e6, 150)}
FIRST_VISIT_GOALS = {"10 Mbit/s, 40 ms": 4, "2 Mbit/s, 150 ms": 12}


def visits(site, handler, link):
    """Seconds to the first paint on a first visit and on a repeat visit over link, the large
    files (the program, its JavaScript) the server sent again for the repeat visit, and how the
    program came on the first (brotli, gzip or raw)."""
    server = browser_checks.serve(site, handler)
    profile = tempfile.mkdtemp(prefix="velmora-bench-")
    browser = browser_checks.Browser(profile)
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    bits_per_second, latency = LINKS[link]
    try:
        browser.call("Page.enable")
        browser.call("Network.enable")
        browser.call("Network.emulateNetworkConditions", offline=False, latency=latency,
                     downloadThroughput=bits_per_second / 8, uploadThroughput=bits_per_second / 8)
        browser.call("Page.navigate", url=url)
        first = browser_checks.first_paint_seconds(browser)
        program_sent = next((path for path in server.asked
                             if os.path.basename(path).startswith("velmora.wasm")), "")
        encoding = {".br": "brotli", ".gz": "gzip"}.get(os.path.splitext(program_sent)[1], "raw")
        kept = browser_checks.wait_until(lambda: browser.evaluate(browser_checks.KEPT_FOR_OFFLINE,
                                                                  awaited=True), 60)
        browser.evaluate("performance.clearMarks()")
        sent_before = len(server.asked)
        browser.call("Page.navigate", url=url + "?again")
        repeat = browser_checks.first_paint_seconds(browser) if kept else None
        sent_again = [path for path in server.asked[sent_before:]
                      if os.path.basename(path).startswith("velmora.")]
        return (float("inf") if first is None else first,
                float("inf") if repeat is None else repeat, sent_again, encoding)
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)


def megabytes(path):
    return os.path.getsize(path) / 1e6


def main():
    site = sys.argv[1]
    program = os.path.join(site, "velmora.wasm")
    brotli, gzipped = megabytes(program + ".br"), megabytes(program + ".gz")
    row("Web page program, as served", f"{brotli:.2f} MB br, {gzipped:.2f} MB gz, "
        f"{megabytes(program):.1f} raw", "<= 2.5 MB", brotli <= 2.5)
    seconds = statistics.median(first_paint(site) for _ in range(5))
    row("Web page, navigation to first paint (5 runs)",
        f"{seconds:.2f} s, headless Chromium", "< 2 s", seconds < 2)
    for link in LINKS:
        for handler, server in ((FreshPrecompressedHandler, "compressed"),
                                (FreshSiteHandler, "plain")):
            runs = [visits(site, handler, link) for _ in range(3)]
            first = statistics.median(run[0] for run in runs)
            repeat = statistics.median(run[1] for run in runs)
            sent_again = sorted({path for run in runs for path in run[2]})
            encoding = "/".join(sorted({run[3] for run in runs}))
            measured = f"{first:.2f} s, {server} server ({encoding})"
            if server == "compressed":
                goal = FIRST_VISIT_GOALS[link]
                row(f"Web page, first visit, {link}", measured, f"<= {goal} s", first <= goal)
            else:
                row(f"Web page, first visit, {link}", measured, "none: raw bytes", None)
            row(f"Web page, repeat visit, {link}",
                f"{repeat:.2f} s, {server}, sent again: {len(sent_again)}", "<= 1 s, none",
                repeat <= 1 and not sent_again)
    return 0


if __name__ == "__main__":
    sys.exit(main())
