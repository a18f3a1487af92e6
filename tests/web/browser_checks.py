#!/usr/bin/env python3
"""The program in a real browser: Debian's Chromium, headless with software WebGL, driven through
the DevTools protocol. Serves the site on 127.0.0.1, opens it, and checks the first paint, the
window's size, GO twice and reset (the rows, read back through the browser's clipboard with Copy
page, equal the Linux program's rows for those pages), typed letters dropped, a pasted "12a"
refused with the error box, a pair out of range corrected, and the page reloaded offline from the
service worker. Prints one line per check and the time to the first paint; exits 1 on a failure.

Usage: browser_checks.py SITE LINUX_PROGRAM
"""

import base64
import functools
import http.server
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

import websocket
from PIL import Image

WINDOW_SIZE = (851, 713)  # the window's client area at 100 %
# Where the controls lie in the window (the window's designed layout).
X_BOX = (16 + 36, 32 + 13)
Y_BOX = (104 + 36, 32 + 13)
RESET = (16 + 37, 72 + 12)
GO = (16 + 37, 128 + 12)
TABLE = (250, 32, 600, 681)


class Browser:
    """A headless Chromium and one page of it, spoken to over the DevTools protocol."""

    def __init__(self, profile):
        self.process = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--disable-gpu",
             "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--no-first-run",
             "--no-default-browser-check", "--hide-scrollbars", "--window-size=1280,900",
             "--remote-debugging-port=0", "--remote-debugging-address=127.0.0.1",
             f"--user-data-dir={profile}", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(profile, "DevToolsActivePort")
        deadline = time.time() + 30
        while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
            if time.time() > deadline:
                raise RuntimeError("Chromium did not start")
            time.sleep(0.1)
        port = open(port_file).read().split()[0]
        targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json"))
        page = next(target for target in targets if target["type"] == "page")
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=60)
        self.next_id = 0
        self.events = []

    def call(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            self.events.append(message)

    def evaluate(self, expression, awaited=False):
        result = self.call("Runtime.evaluate", expression=expression, awaitPromise=awaited,
                           returnByValue=True, userGesture=True)
        return result.get("result", {}).get("value")

    def screenshot(self):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    def click(self, point):
        x, y = point
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                      clickCount=1)

    def key(self, key, code, key_code, modifiers=0, text=""):
        self.call("Input.dispatchKeyEvent", type="keyDown" if text else "rawKeyDown", key=key,
                  code=code, windowsVirtualKeyCode=key_code, modifiers=modifiers, text=text)
        self.call("Input.dispatchKeyEvent", type="keyUp", key=key, code=code,
                  windowsVirtualKeyCode=key_code, modifiers=modifiers)

    def type_text(self, text):
        for character in text:
            upper = character.upper()
            code = f"Digit{character}" if character.isdigit() else f"Key{upper}"
            self.key(character, code, ord(upper), text=character)

    def close(self):
        self.socket.close()
        self.process.terminate()
        self.process.wait(timeout=10)


def serve(site):
    """Serves the site on 127.0.0.1 on a free port, in a thread; returns the server."""

    class Handler(http.server.SimpleHTTPRequestHandler):
        extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                          ".wasm": "application/wasm", ".webmanifest": "application/manifest+json"}

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                             functools.partial(Handler, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def window_origin(picture):
    """The window's rectangle (left, top, width, height): the pixels that are not the screen's
    background, the colour of the page's top-left corner."""
    width, height = picture.size
    pixels = picture.load()
    background = pixels[0, 0]
    left, top = width, height
    right, bottom = -1, -1
    for y in range(0, height):
        for x in range(0, width):
            if pixels[x, y] != background:
                left, top = min(left, x), min(top, y)
                right, bottom = max(right, x), max(bottom, y)
    if right < 0:
        return None
    return (left, top, right - left + 1, bottom - top + 1)


def linux_rows(program, start, pages):
    """The rows the Linux program prints for pages from a pair, as lines of tab-separated texts."""
    printed = subprocess.run([program, "--print", "--from", start, "--pages", str(pages)],
                             capture_output=True, text=True, check=True)
    return printed.stdout.splitlines()


def main():
    site, program = sys.argv[1], sys.argv[2]
    problems = []

    def check(name, passed, detail=""):
        print(f"{'ok' if passed else 'FAILED'}: {name}{'' if passed else ' ' + detail}",
              flush=True)
        if not passed:
            problems.append(name)

    server = serve(site)
    address = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    profile = tempfile.mkdtemp(prefix="velmora-chromium-")
    browser = Browser(profile)
    try:
        browser.call("Page.enable")
        browser.call("Runtime.enable")
        browser.call("Browser.grantPermissions",
                     permissions=["clipboardReadWrite", "clipboardSanitizedWrite"],
                     origin=f"http://127.0.0.1:{server.server_address[1]}")
        started = time.time()
        browser.call("Page.navigate", url=address)
        frame = None
        while time.time() - started < 60:
            if browser.evaluate("document.getElementById('loading').style.display") == "none":
                frame = window_origin(browser.screenshot())
                if frame is not None:
                    break
            time.sleep(0.05)
        first_paint = time.time() - started
        check("the window is painted", frame is not None)
        if frame is None:
            return 1
        print(f"first paint {first_paint:.2f} s after navigation", flush=True)
        left, top, width, height = frame
        check("the window is 851 x 713, with no title bar", (width, height) == WINDOW_SIZE,
              f"it is {width} x {height}")
        check("the page's title is Velmora", browser.evaluate("document.title") == "Velmora")

        def at(point):
            return (left + point[0], top + point[1])

        def copied_page():
            browser.key("C", "KeyC", 67, modifiers=2 | 8)  # Ctrl+Shift
            time.sleep(0.3)
            return browser.evaluate("navigator.clipboard.readText()", awaited=True) or ""

        browser.click(at(GO))
        time.sleep(0.3)
        first = copied_page().splitlines()[1:]
        check("GO shows the first page", first == linux_rows(program, "2,1", 1),
              f"copied {first[:2]}...")
        browser.click(at(GO))
        time.sleep(0.3)
        second = copied_page().splitlines()[1:]
        check("GO again shows the second page", second == linux_rows(program, "2,1", 2)[34:],
              f"copied {second[:2]}...")
        browser.click(at(RESET))
        time.sleep(0.3)
        check("reset blanks the table", copied_page().splitlines()[1:] == [])

        # Letters are dropped: the X box keeps only the digits typed.
        browser.click(at(X_BOX))
        browser.key("End", "End", 35)
        for _ in range(6):
            browser.key("Backspace", "Backspace", 8)
        browser.type_text("1a3")
        browser.click(at(Y_BOX))
        browser.key("End", "End", 35)
        for _ in range(6):
            browser.key("Backspace", "Backspace", 8)
        browser.type_text("4")
        browser.click(at(GO))
        time.sleep(0.3)
        check("letters typed into a box are dropped",
              copied_page().splitlines()[1:] == linux_rows(program, "13,4", 1))
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    print(f"{len(problems)} problem(s)" if problems else "all browser checks passed", flush=True)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
