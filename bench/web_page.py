#!/usr/bin/env python3
"""The web page's size and start: the program's .wasm compressed with gzip -9, and the time from
navigation to the first painted window in Debian's headless Chromium, as the browser measures it
(the page's performance mark; median of five fresh starts, each with an empty browser profile,
from a server on 127.0.0.1); then the same over a school's shared link, 10 Mbit/s with 40 ms of
latency (the DevTools protocol's network conditions) from a server that compresses as web
servers do: a first visit, and a repeat visit once the page's files are kept. Prints the rows of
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


def serve_compressed(site):
    """Serves the site as most web servers do: the program and its JavaScript gzip-compressed
    for a browser that takes it. Returns the server, running in a thread."""

    class Handler(browser_checks.SiteHandler):
        compressed = {}

        def do_GET(self):
            name = self.path.split("?")[0].lstrip("/")
            if (name.endswith((".wasm", ".js")) and "gzip" in self.headers.get("Accept-Encoding", "")
                    and os.path.isfile(os.path.join(site, name))):
                if name not in self.compressed:
                    with open(os.path.join(site, name), "rb") as file:
                        self.compressed[name] = gzip.compress(file.read(), compresslevel=9)
                body = self.compressed[name]
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(name))
                self.send_header("Content-Encoding", "gzip")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)
                return
            super().do_GET()

    return browser_checks.serve(site, Handler)


def visits_on_a_slow_link(site):
    """Seconds to the first paint on a first visit and on a repeat visit, 10 Mbit/s, 40 ms."""
    server = serve_compressed(site)
    profile = tempfile.mkdtemp(prefix="velmora-bench-")
    browser = browser_checks.Browser(profile)
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    try:
        browser.call("Page.enable")
        browser.call("Network.enable")
        browser.call("Network.emulateNetworkConditions", offline=False, latency=40,
                     downloadThroughput=10e6 / 8, uploadThroughput=10e6 / 8)
        browser.call("Page.navigate", url=url)
        first = browser_checks.first_paint_seconds(browser)
        kept = browser_checks.wait_until(lambda: browser.evaluate("""
            caches.keys().then(names => Promise.all(names.map(name =>
                caches.open(name).then(kept => kept.match('velmora.wasm')))))
              .then(found => found.some(response => response !== undefined))""", awaited=True),
            60)
        browser.evaluate("performance.clearMarks()")
        browser.call("Page.navigate", url=url + "?again")
        repeat = browser_checks.first_paint_seconds(browser) if kept else None
        return (float("inf") if first is None else first,
                float("inf") if repeat is None else repeat)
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
    visits = [visits_on_a_slow_link(site) for _ in range(3)]
    first = statistics.median(visit[0] for visit in visits)
    repeat = statistics.median(visit[1] for visit in visits)
    row("Web page, first visit at 10 Mbit/s, 40 ms", f"{first:.2f} s, gzip from the server",
        "< 5 s", first < 5)
    row("Web page, repeat visit at 10 Mbit/s, 40 ms", f"{repeat:.2f} s, files kept by the page",
        "< 1 s", repeat < 1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
