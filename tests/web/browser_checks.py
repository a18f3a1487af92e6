#!/usr/bin/env python3
"""The program in a real browser: Debian's Chromium, headless with software WebGL, driven through
the DevTools protocol as a person would drive it (clicks and keys). Serves the site on 127.0.0.1,
opens it, and checks the first paint and the window's size; the picture of a page against the Linux
window's picture of the same page; GO twice and reset, with the rows read back through the
browser's clipboard (Copy page) and compared with the Linux program's printed rows; letters
dropped; the Tab order and the buttons' keys; a pair out of range corrected; a pasted "12a" refused
with the error box, nothing changed; Find side for 65 showing the page of (7, 4); Find side opened
by a click on its menu item with the button held 50, 150 and 400 ms; the logo opening the maker's
page in a new tab; the zoom keys, the zoom kept in the browser's storage over a reload; F11's
presentation filling the page; the window drawn at a high-density screen's density; the loading
line's count of the megabytes on a slow link, from a plain server and from one that sends the
compressed copy; a repeat visit asking for nothing but the service worker; and the page reloaded
from the service worker with the server gone. Prints one line per check and the time to the first
paint; exits 1 on a failure.

Usage: browser_checks.py SITE LINUX_PROGRAM LINUX_PICTURE
(LINUX_PICTURE: the Linux window after GO from X = 13, Y = 4, as tools/screenshot draws it.)
With VELMORA_BROWSER_PICTURES naming a folder, the page's picture at each failed check is saved
there.
"""

import base64
import dataclasses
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
import typing
import urllib.request

import websocket
from PIL import Image, ImageChops, ImageFilter

WINDOW_SIZE = (851, 713)  # the window's client area at 100 %
# Where the controls lie in the window (the window's designed layout).
X_BOX = (16 + 36, 32 + 13)
Y_BOX = (104 + 36, 32 + 13)
RESET = (16 + 37, 72 + 12)
GO = (16 + 37, 128 + 12)
LOGO = (8 + 39, 672 + 9)
TABLE_CELL = (400, 300)
EMPTY_PLACE = (150, 500)
MAKER_PAGE = "https://www.velmora.example/math"
# A picture differs where a pixel's channels differ by more than this (antialiasing aside).
PIXEL_TOLERANCE = 48

# Keys as the DevTools protocol names them: key, code, Windows key code, text typed.
KEYS = {
    "Tab": ("Tab", "Tab", 9, ""),
    "Enter": ("Enter", "Enter", 13, "\r"),
    "Space": (" ", "Space", 32, " "),
    "Escape": ("Escape", "Escape", 27, ""),
    "Home": ("Home", "Home", 36, ""),
    "End": ("End", "End", 35, ""),
    "Backspace": ("Backspace", "Backspace", 8, ""),
    "Down": ("ArrowDown", "ArrowDown", 40, ""),
    "Up": ("ArrowUp", "ArrowUp", 38, ""),
    "Left": ("ArrowLeft", "ArrowLeft", 37, ""),
    "Right": ("ArrowRight", "ArrowRight", 39, ""),
    "Insert": ("Insert", "Insert", 45, ""),
}
CTRL, SHIFT = 2, 8
BACKDROP = (0xE8, 0xE8, 0xE8)  # the page's grey around the window
ACTIVE_TITLE_BAR = (48, 140, 198)  # the title bar of the box that has the keyboard


class Browser:
    """A headless Chromium and one page of it, spoken to over the DevTools protocol."""

    def __init__(self, profile):
        self.process = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--disable-gpu",
             "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--no-first-run",
             "--no-default-browser-check", "--hide-scrollbars", "--window-size=1400,1100",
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

    def serve_page_from(self, origin):
        """Readies the page for a site at origin: its events, and the clipboard the checks read."""
        self.call("Page.enable")
        self.call("Runtime.enable")
        self.call("Browser.grantPermissions",
                  permissions=["clipboardReadWrite", "clipboardSanitizedWrite"], origin=origin)

    def evaluate(self, expression, awaited=False):
        result = self.call("Runtime.evaluate", expression=expression, awaitPromise=awaited,
                           returnByValue=True, userGesture=True)
        return result.get("result", {}).get("value")

    def screenshot(self):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    def click(self, point, button="left", held=0.0):
        """A click, the button held down for held seconds (people hold it 50 to 400 ms)."""
        x, y = point
        self.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        self.call("Input.dispatchMouseEvent", type="mousePressed", x=x, y=y, button=button,
                  clickCount=1)
        time.sleep(held)
        self.call("Input.dispatchMouseEvent", type="mouseReleased", x=x, y=y, button=button,
                  clickCount=1)

    def touch(self, point, held=0.0):
        """A finger put down at point and lifted held seconds later."""
        x, y = point
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        time.sleep(held)
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def key(self, key, code, key_code, modifiers=0, text=""):
        self.call("Input.dispatchKeyEvent", type="keyDown" if text else "rawKeyDown", key=key,
                  code=code, windowsVirtualKeyCode=key_code, modifiers=modifiers, text=text)
        self.call("Input.dispatchKeyEvent", type="keyUp", key=key, code=code,
                  windowsVirtualKeyCode=key_code, modifiers=modifiers)

    def press(self, name, modifiers=0):
        key, code, key_code, text = KEYS[name]
        self.key(key, code, key_code, modifiers, "" if modifiers & CTRL else text)

    def type_text(self, text):
        for character in text:
            upper = character.upper()
            code = f"Digit{character}" if character.isdigit() else f"Key{upper}"
            self.key(character, code, ord(upper), text=character)

    def close(self):
        self.socket.close()
        self.process.terminate()
        self.process.wait(timeout=10)


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    """Serves the site's files with their types, quietly."""
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json"}

    def log_message(self, *args):
        pass

    def handle(self):
        # A browser that leaves a page while a file is on its way closes the connection.
        try:
            super().handle()
        except (ConnectionResetError, BrokenPipeError):
            pass

    def send_head(self):
        # What the page asked for, by path, for the checks of what a visit fetches.
        self.server.asked.append(self.path.split("?")[0])
        return super().send_head()


class PrecompressedSiteHandler(SiteHandler):
    """Serves a file's compressed copy (file.br, file.gz) where there is one and the browser takes
    it, as a static server set up as README says does."""

    def send_head(self):
        path = self.translate_path(self.path)
        accepted = self.headers.get("Accept-Encoding", "")
        for encoding, ending in (("br", ".br"), ("gzip", ".gz")):
            if encoding in accepted and os.path.isfile(path + ending):
                self.server.asked.append(self.path.split("?")[0] + ending)
                sent = open(path + ending, "rb")  # closed by the handler once copied
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(path))
                self.send_header("Content-Encoding", encoding)
                self.send_header("Content-Length", str(os.path.getsize(path + ending)))
                self.end_headers()
                return sent
        return super().send_head()


def serve(site, handler=SiteHandler):
    """Serves the site on 127.0.0.1 on a free port, in a thread; returns the server."""
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                             functools.partial(handler, directory=site))
    server.asked = []
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def window_frame(picture):
    """The window's rectangle (left, top, width, height): the pixels that are not the page's
    background, the colour of its top-left corner, in the first band of lines from the top that
    holds any (the row of buttons below the window stands apart); None on a blank page."""
    background = Image.new("RGB", picture.size, picture.getpixel((0, 0)))
    difference = ImageChops.difference(picture, background)
    box = difference.getbbox()
    if box is None:
        return None
    bottom = box[1]
    while (bottom < picture.height and
           difference.crop((0, bottom, picture.width, bottom + 1)).getbbox() is not None):
        bottom += 1
    band = difference.crop((0, box[1], picture.width, bottom)).getbbox()
    return (band[0], box[1], band[2] - band[0], bottom - box[1])


def large_buttons(picture):
    """The middles of the large buttons below the window, in reading order, as the page's
    picture shows them: the runs of pixels that are not the page's grey on lines across the
    page's lower part, grouped into lines of buttons (one on a wide page, several on a phone)."""
    found, line = [], None
    for y in range(picture.height // 3, picture.height - 4, 2):
        runs = []
        for x in range(picture.width):
            if picture.getpixel((x, y)) == BACKDROP:
                continue
            if runs and x - runs[-1][1] <= 6:  # a pixel of grey inside a button
                runs[-1][1] = x
            else:
                runs.append([x, x])
        # A button is a finger's size, far narrower than the window.
        buttons = [run for run in runs if 40 <= run[1] - run[0] <= 260]
        if buttons and len(buttons) == len(runs):
            if line is None:
                line = (y, [(first + last) // 2 for first, last in buttons])
        elif line is not None:
            found.extend((x, (line[0] + y) // 2) for x in line[1])
            line = None
    return found


def differing_pixels(first, second, blur=0):
    """How many pixels of two pictures of one size differ by more than PIXEL_TOLERANCE, after a
    box blur of the given radius."""
    if blur:
        first, second = (picture.filter(ImageFilter.BoxBlur(blur)) for picture in (first, second))
    difference = ImageChops.difference(first, second).convert("L")
    return sum(difference.point(lambda level: 255 if level > PIXEL_TOLERANCE else 0)
               .histogram()[255:])


def box_has_keyboard(picture):
    """Whether a box drawn over the window has the keyboard: its title bar turns to the active
    colour once the box is activated, which may be a while after it is drawn (a key before then
    goes nowhere). The window itself has no title bar in the page."""
    colours = picture.convert("RGB").getcolors(1 << 24)
    return sum(count for count, colour in colours
               if all(abs(c - a) <= 8 for c, a in zip(colour, ACTIVE_TITLE_BAR))) > 2000


def paste_into_page(browser, text):
    """What the browser does on Ctrl+V: a paste event with text on the clipboard, which Qt
    takes into the program's clipboard."""
    browser.evaluate(f"""(() => {{
        const data = new DataTransfer();
        data.setData('text/plain', {json.dumps(text)});
        document.dispatchEvent(new ClipboardEvent('paste', {{clipboardData: data}}));
    }})()""")


# True once the service worker controls the page and has kept the program and the page: only then
# may the server go (a worker controls the page once installed, but a busy machine takes its time
# to get there).
KEPT_FOR_OFFLINE = """navigator.serviceWorker && navigator.serviceWorker.controller !== null &&
    caches.keys().then(names => Promise.all(names.map(name => caches.open(name).then(kept =>
        Promise.all(['velmora.wasm', 'velmora.js', 'index.html'].map(file => kept.match(file)))))))
      .then(found => found.some(files => files.every(response => response !== undefined)))"""

# What the page shows and knows when it did not come back: for a failed check's detail.
PAGE_STATE = """({ready: document.readyState, step: (document.getElementById('step') || {}).textContent,
    controlled: Boolean(navigator.serviceWorker && navigator.serviceWorker.controller),
    errors: window.velmoraErrors || []})"""


def wait_until(condition, seconds=15.0):
    """Polls condition until it gives a true value or the time is up; returns its last value.
    The page answers input in its own time: a result is waited for, never assumed."""
    deadline = time.time() + seconds
    while True:
        value = condition()
        if value or time.time() > deadline:
            return value
        time.sleep(0.05)


def first_paint_seconds(browser, seconds=60.0):
    """Waits for the page's mark of the window's first picture on the screen; returns its time
    after the navigation started, measured by the browser, or None."""
    marked = wait_until(lambda: browser.evaluate(
        "(performance.getEntriesByName('velmora-first-paint')[0] || {}).startTime"), seconds)
    return None if marked is None else marked / 1000


def linux_rows(program, start, pages=1):
    """The rows the Linux program prints for pages from a pair, as lines of tab-separated texts."""
    printed = subprocess.run([program, "--print", "--from", start, "--pages", str(pages)],
                             capture_output=True, text=True, check=True)
    return printed.stdout.splitlines()


class Page:
    """The program's page in the browser, with the window's controls at their places."""

    def __init__(self, browser):
        self.browser = browser
        self.frame = None

    def find_window(self):
        self.frame = wait_until(lambda: window_frame(self.browser.screenshot()))
        return self.frame

    def at(self, point):
        return (self.frame[0] + point[0], self.frame[1] + point[1])

    def window_picture(self):
        left, top, width, height = self.frame
        return self.browser.screenshot().crop((left, top, left + width, top + height))

    def copied_rows(self):
        """The table's rows, as Copy page (Ctrl+Shift+C) puts them on the browser's clipboard."""
        self.browser.evaluate("navigator.clipboard.writeText('')", awaited=True)
        self.browser.key("C", "KeyC", 67, modifiers=CTRL | SHIFT)
        copied = wait_until(
            lambda: self.browser.evaluate("navigator.clipboard.readText()", awaited=True))
        return (copied or "").splitlines()[1:]

    def wait_for_rows(self, expected):
        """The copied rows once they are the expected ones, or the last ones copied."""
        rows = []

        def arrived():
            nonlocal rows
            rows = self.copied_rows()
            return rows == expected

        wait_until(arrived, 10)
        return rows

    def wait_for_change(self, before):
        """Whether the window's picture comes to differ from before (a menu or a box opened)."""
        return wait_until(lambda: differing_pixels(self.window_picture(), before) > 2000)

    def wait_for_active_box(self):
        """Whether a box drawn over the window comes to have the keyboard."""
        return wait_until(lambda: box_has_keyboard(self.window_picture()))

    def wait_until_still(self):
        """Waits until the window's picture stops changing: a box that has just appeared is
        drawn whole and has the keyboard. Gives up after wait_until's time (a caret that blinks
        somewhere never lets it be still), which is as good for what follows."""
        last = [self.window_picture()]

        def still():
            time.sleep(0.2)
            now = self.window_picture()
            unchanged = differing_pixels(now, last[0]) == 0
            last[0] = now
            return unchanged

        return wait_until(still)

    def reload(self):
        """Reloads the page; returns whether the window was painted again."""
        self.browser.evaluate("performance.clearMarks()")
        self.browser.call("Page.reload")
        return first_paint_seconds(self.browser) is not None and self.find_window() is not None

    def open(self, origin, query=""):
        """Opens the page at this query; returns whether the window was painted."""
        before = self.browser.evaluate("location.href")
        self.browser.call("Page.navigate", url=f"{origin}/index.html{query}")
        wait_until(lambda: self.browser.evaluate("location.href") != before)
        painted = first_paint_seconds(self.browser) is not None and self.find_window() is not None
        if painted:
            self.browser.click(self.at(EMPTY_PLACE))  # the keyboard to the page
        return painted

    def finger_buttons(self):
        """The middles of the large buttons below the window, in reading order."""
        return large_buttons(self.browser.screenshot())

    def clear_box(self, box):
        self.browser.click(self.at(box))
        self.browser.press("End")
        for _ in range(6):
            self.browser.press("Backspace")

    def enter_pair(self, x, y):
        self.clear_box(X_BOX)
        self.browser.type_text(x)
        self.clear_box(Y_BOX)
        self.browser.type_text(y)


@dataclasses.dataclass
class Run:
    """What every group of checks works with: the browser and its page of the site, the Linux
    program and picture it is compared with, and the verdicts."""
    browser: Browser
    page: Page
    program: str
    check: typing.Callable
    origin: str
    site: str
    server: http.server.ThreadingHTTPServer
    linux_picture: str
    pictures: str
    plain_start: Image.Image


def check_go_and_reset(run):
    """GO twice shows the first pages, reset blanks the table."""
    browser, page, program = run.browser, run.page, run.program
    check = run.check
    # GO, GO, reset.
    browser.click(page.at(GO))
    check("GO shows the first page",
          page.wait_for_rows(linux_rows(program, "2,1")) == linux_rows(program, "2,1"))
    second = linux_rows(program, "2,1", 2)[34:]
    browser.click(page.at(GO))
    check("GO again shows the second page", page.wait_for_rows(second) == second)
    browser.click(page.at(RESET))
    check("reset blanks the table", page.wait_for_rows([]) == [])


def check_letters_and_picture(run):
    """Letters typed are dropped, and the page's picture is the Linux window's."""
    browser, page, program = run.browser, run.page, run.program
    check, linux_picture, pictures = run.check, run.linux_picture, run.pictures
    # Letters are dropped: the X box keeps only the digits typed. The window then shows what
    # the Linux window shows for that page.
    page.enter_pair("1a3", "4")
    browser.click(page.at(GO))
    expected = linux_rows(program, "13,4")
    check("letters typed into a box are dropped", page.wait_for_rows(expected) == expected)
    # The glyphs' edges differ (the page's FreeType hints them otherwise than the desktop's):
    # compared through a blur of 2 pixels, which leaves them alike and makes a line or a
    # text one pixel out of place differ in thousands of pixels.
    linux = Image.open(linux_picture).convert("RGB")
    shown = page.window_picture()
    if pictures:
        shown.save(os.path.join(pictures, "page-13-4.png"))
    differing = differing_pixels(shown, linux, blur=2) if shown.size == linux.size else -1
    check("the page's picture is the Linux window's", 0 <= differing <= 100,
          f"{differing} pixels differ (size {shown.size})")


def check_tab_order(run):
    """The Tab order, and Space and Enter on a button; returns the rows shown."""
    browser, page, program = run.browser, run.page, run.program
    check = run.check
    # The Tab order runs X, GO, reset, Y and back to X; Space and Enter press a button. A box
    # reached by Tab has its text selected, so typing replaces it.
    page.clear_box(Y_BOX)
    browser.type_text("9")
    browser.press("Tab")
    browser.type_text("20")
    browser.press("Tab")
    browser.press("Space")
    expected = linux_rows(program, "20,9")
    check("Tab from Y reaches X, then GO, which Space presses",
          page.wait_for_rows(expected) == expected)
    browser.press("Tab")
    browser.press("Space")
    check("Tab from GO reaches reset", page.wait_for_rows([]) == [])
    browser.press("Tab")
    browser.type_text("4")
    browser.press("Tab")
    browser.type_text("7")
    browser.press("Tab")
    browser.press("Enter")
    expected = linux_rows(program, "7,4")
    check("Tab from reset reaches Y, then X and GO, which Enter presses",
          page.wait_for_rows(expected) == expected)
    return expected


def check_corrected_pair(run, expected):
    """A pair out of range is corrected, and the next GO runs from it; returns the rows
    shown."""
    browser, page, program = run.browser, run.page, run.program
    check = run.check
    # A pair out of range is corrected in the boxes, and the next GO runs from it.
    page.enter_pair("5", "9")
    browser.click(page.at(GO))
    # GO has run once the message line says the pair was corrected.
    wait_until(lambda: "modified" in (browser.evaluate(
        "document.querySelector('#mirror [role=status]').textContent") or ""))
    check("GO with a pair out of range leaves the table as it was",
          page.copied_rows() == expected)
    browser.click(page.at(GO))
    expected = linux_rows(program, "5,4")
    check("the next GO runs from the corrected pair (5, 4)",
          page.wait_for_rows(expected) == expected)
    return expected


def check_pasted_error(run, expected):
    """A pasted "12a" is refused at GO in an error box that Enter closes."""
    browser, page = run.browser, run.page
    check = run.check
    # A pasted "12a": the browser's paste (Ctrl+V) fills the program's clipboard, the key
    # itself is dropped by the box, and Shift+Insert pastes. GO then opens the error box and
    # changes nothing.
    page.clear_box(X_BOX)
    paste_into_page(browser, "12a")
    browser.press("Insert", modifiers=SHIFT)
    before = page.window_picture()
    browser.click(page.at(GO))
    check("GO with a pasted '12a' opens the error box", page.wait_for_change(before))
    # Enter only once the box has the keyboard: before, it would go nowhere.
    check("the error box has the keyboard", page.wait_for_active_box())
    browser.press("Enter")
    closed = wait_until(lambda: differing_pixels(page.window_picture(), before) < 500)
    check("Enter closes the error box", closed)
    check("the table is unchanged after the error", page.copied_rows() == expected)


def check_find_side(run):
    """Find side from the table's menu shows the page of a triple found."""
    browser, page, program = run.browser, run.page, run.program
    check = run.check
    # Find side, from the table's menu: the first triple with a side of 65 is (7, 4)'s.
    before = page.window_picture()
    browser.click(page.at(TABLE_CELL), button="right")
    check("a right-click opens the table's menu", page.wait_for_change(before))
    browser.press("Down")
    browser.press("Down")
    browser.press("Enter")
    check("its second item opens Find side", page.wait_for_change(before))
    browser.type_text("65")
    # Enter finds and goes to the triples found; Enter on the first shows its page.
    browser.press("Enter")
    browser.press("Enter")
    expected = linux_rows(program, "7,4")
    browser.press("Escape")
    check("Find side for 65 shows the page of (7, 4)",
          page.wait_for_rows(expected) == expected)


def check_held_clicks(run):
    """A menu item clicked with the button held as people hold it."""
    browser, page, check = run.browser, run.page, run.check
    # An item of the menu clicked as people click, the button held 50, 150 and 400 ms: Find
    # side opens each time (its second item; the menu opens below and right of the pointer,
    # its items of equal height but for the separator before the last).
    for held in (0.05, 0.15, 0.4):
        before = page.window_picture()
        browser.click(page.at(TABLE_CELL), button="right")
        page.wait_for_change(before)
        page.wait_until_still()
        menu = page.window_picture()
        corner = TABLE_CELL
        below = (corner[0], corner[1], menu.width, menu.height)
        box = ImageChops.difference(menu.crop(below), before.crop(below)).getbbox()
        if box is None:
            check(f"a click held {held * 1000:.0f} ms on Find side opens it", False,
                  "(no menu)")
            continue
        left, top = corner[0] + box[0], corner[1] + box[1]
        right, bottom = corner[0] + box[2], corner[1] + box[3]
        browser.click(page.at((left + 30, int(top + (bottom - top) * 1.5 / 9.4))), held=held)

        def find_side_shown():
            # Beyond the menu's place: Find side, not the menu.
            after = page.window_picture()
            after.paste(before.crop((left, top, right, bottom)), (left, top))
            return differing_pixels(after, before) > 2000

        check(f"a click held {held * 1000:.0f} ms on Find side opens it",
              wait_until(find_side_shown, 5))
        browser.press("Escape")
        wait_until(lambda: differing_pixels(page.window_picture(), before) < 500, 5)


def check_fingers(run):
    """By finger: a held finger opens the table's menu, the finger buttons do what they
    say."""
    browser, page, program = run.browser, run.page, run.program
    check = run.check
    # By finger, as on a tablet: a finger held on the table opens its menu, a tap does not.
    browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    before = page.window_picture()
    browser.touch(page.at(TABLE_CELL), held=0.1)
    # Watched for as long as a held finger takes to open it, and more.
    opened = wait_until(lambda: differing_pixels(page.window_picture(), before) >= 500, 1.0)
    check("a tap on the table opens no menu", not opened)
    browser.touch(page.at(TABLE_CELL), held=0.8)
    check("a finger held on the table opens its menu", page.wait_for_change(before))
    browser.press("Escape")
    wait_until(lambda: differing_pixels(page.window_picture(), before) < 500, 5)

    # Below the window, a row of buttons a finger's size for what has no control in it.
    buttons = page.finger_buttons()
    check("below the window, a row of nine buttons", len(buttons) == 9, repr(buttons))
    if len(buttons) == 9:
        browser.evaluate("navigator.clipboard.writeText('')", awaited=True)
        browser.touch(buttons[5], held=0.1)  # Copy page
        copied = wait_until(
            lambda: browser.evaluate("navigator.clipboard.readText()", awaited=True))
        check("its Copy page, tapped, copies the page shown",
              (copied or "").splitlines()[1:] == linux_rows(program, "7,4"))
        whole_page = browser.screenshot()
        browser.touch(buttons[1], held=0.1)  # Find side
        check("its Find side, tapped, opens Find side",
              wait_until(lambda: differing_pixels(browser.screenshot(), whole_page) > 2000))
        browser.press("Escape")
        wait_until(lambda: differing_pixels(browser.screenshot(), whole_page) < 500, 5)
    browser.call("Emulation.setTouchEmulationEnabled", enabled=False)


def check_logo(run):
    """The logo opens the maker's page in a new tab."""
    browser, page, check = run.browser, run.page, run.check
    # The logo opens the maker's page in a new tab.
    browser.click(page.at(LOGO))

    def maker_tab():
        # A new tab is made blank and then sent to its address.
        targets = browser.call("Target.getTargets")["targetInfos"]
        return next((target["targetId"] for target in targets
                     if target["type"] == "page" and target["url"].startswith(MAKER_PAGE)),
                    None)

    opened = wait_until(maker_tab, 10)
    check("the logo opens the maker's page in a new tab", opened is not None)
    if opened is not None:
        browser.call("Target.closeTarget", targetId=opened)
    browser.call("Page.bringToFront")


def check_zoom(run):
    """The zoom keys, and the zoom kept over a reload."""
    browser, page, check = run.browser, run.page, run.check
    # Zoom in, kept over a reload in the browser's storage; Ctrl+0 back to 100 %. The page
    # has the keyboard again once clicked.
    browser.click(page.at(EMPTY_PLACE))
    browser.key("=", "Equal", 187, modifiers=CTRL)
    zoomed = wait_until(lambda: (frame := window_frame(browser.screenshot())) and
                        frame[2] > WINDOW_SIZE[0] and frame)
    check("Ctrl+= zooms the window in", bool(zoomed))
    stored = wait_until(lambda: browser.evaluate(
        "Object.keys(localStorage).some(key => /zoom/i.test(key))"))
    check("the zoom is kept in the browser's storage", stored)
    check("after a reload the window keeps its zoom",
          page.reload() and zoomed and page.frame[2:] == zoomed[2:],
          f"{page.frame} after {zoomed}")
    browser.key("0", "Digit0", 48, modifiers=CTRL)
    actual = wait_until(lambda: (frame := window_frame(browser.screenshot())) and
                        frame[2:] == WINDOW_SIZE)
    check("Ctrl+0 brings it back to 851 x 713", bool(actual))


def check_presentation(run):
    """Presentation fills the page, and ends as it began."""
    browser, check = run.browser, run.check
    # Presentation (F11): the window's content fills the page above the buttons below it,
    # drawn at that size (its width and height grow alike); F11 again ends it.
    room_height = browser.evaluate("innerHeight") - 2 * 8 - 48
    browser.key("F11", "F11", 122)
    presented = wait_until(lambda: (frame := window_frame(browser.screenshot())) and
                           frame[3] >= 0.95 * room_height and frame)
    check("F11 presents the window, filling the page's height",
          bool(presented) and presented[3] <= room_height and
          abs(presented[2] / presented[3] - WINDOW_SIZE[0] / WINDOW_SIZE[1]) < 0.01,
          repr(presented))
    browser.key("F11", "F11", 122)
    ended = wait_until(lambda: (frame := window_frame(browser.screenshot())) and
                       frame[2:] == WINDOW_SIZE)
    check("F11 again ends it at 851 x 713", bool(ended))


def check_links(run):
    """Links to a page, Copy link, and hostile links; returns the rows from (13, 4)."""
    browser, page, program = run.browser, run.page, run.program
    check, origin, plain_start = run.check, run.origin, run.plain_start
    # A link that opens a page: ?from=13,4 shows the page GO from (13, 4) shows; Copy link,
    # the last item but About of the table's menu, gives the shown page's link; a query that
    # is not a pair changes nothing.
    from_13_4 = linux_rows(program, "13,4")
    check("a link with ?from=13,4 opens on the page of (13, 4)",
          page.open(origin, "?lang=de&from=13,4") and
          page.wait_for_rows(from_13_4) == from_13_4)
    browser.click(page.at(GO))
    after_13_4 = linux_rows(program, "13,4", 2)[34:]
    page.wait_for_rows(after_13_4)
    browser.evaluate("navigator.clipboard.writeText('')", awaited=True)
    before = page.window_picture()
    browser.click(page.at(TABLE_CELL), button="right")
    page.wait_for_change(before)
    browser.press("Up")  # About
    browser.press("Up")  # Copy link
    browser.press("Enter")
    link = wait_until(
        lambda: browser.evaluate("navigator.clipboard.readText()", awaited=True))
    check("Copy link gives the page's address with a pair",
          bool(link) and link.startswith(f"{origin}/index.html?from="), repr(link))
    check("and the link opens on the page that was shown",
          bool(link) and page.open(origin, link[len(f"{origin}/index.html"):]) and
          page.wait_for_rows(after_13_4) == after_13_4)
    for hostile in ("?from=%3Cscript%3Ealert(1)%3C/script%3E",
                    "?from=13,4,5&x=" + "9" * 5000, "?from=1e3,2", "?from=%zz"):
        check(f"a link with {hostile[:24]}... opens as a plain start, the table blank",
              page.open(origin, hostile) and page.copied_rows() == [] and
              differing_pixels(page.window_picture(), plain_start) < 50)
    return from_13_4


def check_german(run, from_13_4):
    """The page in German."""
    browser, page, check = run.browser, run.page, run.check
    origin, linux_picture = run.origin, run.linux_picture
    # In German (?lang=de), GO from (13, 4) shows what the Linux window shows in German: its
    # picture made by the screenshot tool for the README.
    german = os.path.join(os.path.dirname(linux_picture), "languages", "de", "screenshot.png")
    page.open(origin, "?lang=de")
    # The page's own texts (the loading line and its bar) are German too.
    check("with ?lang=de the page's own texts are German",
          browser.evaluate("document.documentElement.lang") == "de" and
          browser.evaluate("document.getElementById('progress').getAttribute('aria-label')")
          == "Velmoras Programm heruntergeladen",
          browser.evaluate("document.documentElement.lang + ' | ' + "
                           "document.getElementById('progress').getAttribute('aria-label')"))
    page.enter_pair("13", "4")
    browser.click(page.at(GO))
    page.wait_for_rows(from_13_4)
    shown = page.window_picture()
    linux_german = Image.open(german).convert("RGB")
    differing = (differing_pixels(shown, linux_german, blur=2)
                 if shown.size == linux_german.size else -1)
    check("with ?lang=de the page is the German Linux window", 0 <= differing <= 100,
          f"{differing} pixels differ")
    page.open(origin)


def check_loading(run):
    """The loading line on a slow link, from a plain server and a compressing one."""
    browser, page = run.browser, run.page
    check, origin, site = run.check, run.origin, run.site
    # The first visit on a slow link (10 Mbit/s, 40 ms), past every kept copy: the loading
    # line counts the program's megabytes of their total, under a bar that fills.
    browser.call("Network.enable")
    browser.call("Network.setBypassServiceWorker", bypass=True)
    browser.call("Network.setCacheDisabled", cacheDisabled=True)
    browser.call("Network.emulateNetworkConditions", offline=False, latency=40,
                 downloadThroughput=10e6 / 8, uploadThroughput=10e6 / 8)
    browser.call("Page.navigate", url=f"{origin}/index.html")
    counted = wait_until(lambda: browser.evaluate("""
        (step => step && /^Downloading Velmora: \\d+\\.\\d MB of \\d+\\.\\d MB$/
                          .test(step.textContent) &&
                 (bar => bar.value > 0 && bar.value < bar.max)(
                     document.getElementById('progress')) && step.textContent)(
            document.getElementById('step'))"""), 20)
    check("on a slow link the loading line counts the megabytes under a filling bar",
          bool(counted), repr(counted))
    # The same from a server that sends the program's compressed copy: a third of the bytes,
    # the line still counting the program's megabytes of their total.
    compressing = serve(site, PrecompressedSiteHandler)
    compressing_origin = f"http://127.0.0.1:{compressing.server_address[1]}"
    browser.serve_page_from(compressing_origin)
    browser.call("Page.navigate", url=f"{compressing_origin}/index.html")
    total = wait_until(lambda: browser.evaluate("""
        (step => step && /^Downloading Velmora: \\d+\\.\\d MB of (\\d+\\.\\d) MB$/
                          .exec(step.textContent))(document.getElementById('step'))?.[1]"""),
                       20)
    program_megabytes = f"{os.path.getsize(os.path.join(site, 'velmora.wasm')) / 1e6:.1f}"
    check("from a server that compresses, the line counts to the program's whole size",
          total == program_megabytes and any(path.endswith((".wasm.br", ".wasm.gz"))
                                             for path in compressing.asked),
          f"{total!r} of {program_megabytes}, sent {compressing.asked}")
    check("and the window comes", first_paint_seconds(browser) is not None)
    compressing.shutdown()
    compressing.server_close()
    browser.call("Network.emulateNetworkConditions", offline=False, latency=0,
                 downloadThroughput=-1, uploadThroughput=-1)
    browser.call("Network.setCacheDisabled", cacheDisabled=False)
    browser.call("Network.setBypassServiceWorker", bypass=False)
    page.reload()


def check_high_density(run):
    """A screen of twice the density."""
    browser, page, check = run.browser, run.page, run.check
    # On a high-density screen (two device pixels a pixel) the window is drawn at that
    # density, crisp: the page's canvas holds two pixels for each of its pixels on the page.
    browser.call("Emulation.setDeviceMetricsOverride", width=1400, height=1100,
                 deviceScaleFactor=2, mobile=False)
    dense = page.reload() and page.frame[2:] == (2 * WINDOW_SIZE[0], 2 * WINDOW_SIZE[1])
    check("on a screen of twice the density the window is 1702 x 1426 device pixels", dense,
          f"it is {page.frame[2]} x {page.frame[3]}")
    if dense:
        check("and drawn at that density", browser.evaluate(
            "(canvas => canvas.width === 2 * canvas.clientWidth)"
            "(document.getElementById('screen'))"))
    browser.call("Emulation.clearDeviceMetricsOverride")
    page.reload()


def check_offline(run):
    """Offline, the page from the service worker's kept copy."""
    browser, page = run.browser, run.page
    check, server = run.check, run.server
    # Offline: with the server gone, a reload is served by the service worker.
    kept = wait_until(lambda: browser.evaluate(KEPT_FOR_OFFLINE, awaited=True), 30)
    check("the service worker keeps the page for offline use", kept)
    # A visit after the first asks the server for none of the program's files: at most the
    # service worker itself, which says whether the site has changed.
    server.asked.clear()
    reloaded = page.reload()
    check("a repeat visit fetches nothing but the service worker", reloaded and all(
        path.endswith("service-worker.js") for path in server.asked), repr(server.asked))
    server.shutdown()
    server.server_close()
    check("with the server gone, a reload shows the window from the kept copy",
          page.reload() and page.frame[2:] == WINDOW_SIZE, repr(browser.evaluate(PAGE_STATE)))


def main():
    site, program, linux_picture = sys.argv[1], sys.argv[2], sys.argv[3]
    problems = []

    pictures = os.environ.get("VELMORA_BROWSER_PICTURES")

    def check(name, passed, detail=""):
        print(f"{'ok' if passed else 'FAILED'}: {name}{'' if passed else ' ' + detail}",
              flush=True)
        if not passed:
            problems.append(name)
            if pictures:
                browser.screenshot().save(os.path.join(pictures, f"failed-{len(problems)}.png"))

    server = serve(site)
    origin = f"http://127.0.0.1:{server.server_address[1]}"
    profile = tempfile.mkdtemp(prefix="velmora-chromium-")
    browser = Browser(profile)
    try:
        browser.serve_page_from(origin)
        browser.call("Page.navigate", url=f"{origin}/index.html")
        seconds = first_paint_seconds(browser)
        page = Page(browser)
        check("the window is painted", seconds is not None and page.find_window() is not None)
        if page.frame is None:
            return 1
        print(f"first paint {seconds:.2f} s after navigation", flush=True)
        check("the window is 851 x 713, with no title bar", page.frame[2:] == WINDOW_SIZE,
              f"it is {page.frame[2]} x {page.frame[3]}")
        check("the page's title is Velmora", browser.evaluate("document.title") == "Velmora")
        plain_start = page.window_picture()
        run = Run(browser=browser, page=page, program=program, check=check, origin=origin,
                  site=site, server=server, linux_picture=linux_picture, pictures=pictures,
                  plain_start=plain_start)
        check_go_and_reset(run)
        check_letters_and_picture(run)
        expected = check_corrected_pair(run, check_tab_order(run))
        check_pasted_error(run, expected)
        check_find_side(run)
        check_held_clicks(run)
        check_fingers(run)
        check_logo(run)
        check_zoom(run)
        check_presentation(run)
        check_german(run, check_links(run))
        check_loading(run)
        check_high_density(run)
        check_offline(run)
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    print(f"{len(problems)} problem(s)" if problems else "all browser checks passed", flush=True)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
