#!/usr/bin/env python3
"""The page by finger alone, as on a school's tablet and a teacher's phone: Debian's Chromium,
headless, emulating Android devices (an Android browser's user agent and platform, a mobile
viewport, touch) over the DevTools protocol, with every action done by touch events
(Input.dispatchTouchEvent: taps, a long press, a double tap, a pinch and drags) and the
on-screen keyboard's own events. For a tablet in both orientations and a phone, it checks that:
- the window opens whole on the page, at a zoom that fits the page's width, with the row of
  large buttons below it;
- a link with ?from=13,4 opens on that page (the rows read back through the Copy page button and
  the browser's clipboard, against the Linux program's printed rows); a hostile query opens a
  blank table;
- a box tapped after GO keeps the page's keyboard in a text field (the on-screen keyboard stays
  up); digits are deleted by the on-screen keyboard, as Android's sends a Backspace key and as a
  keyboard that edits the text sends it (input events of type deleteContentBackward), a word is
  typed at once ("20", as a keyboard commits it), and the digits then make the pair GO runs from;
- a finger held on the table opens the table's menu and a tap outside closes it; the About
  button opens the About box and a tap beside it closes it; a double tap on a filled row opens
  the Triangle window;
- the zoom buttons zoom; two fingers pinch the window larger about their middle, so that a row
  of the table is at least 12 CSS pixels high, and one finger then drags it to reach its far
  corner, the picture following the finger.
Prints one line per check; exits 1 on a failure.

Usage: touch_checks.py SITE LINUX_PROGRAM
With VELMORA_BROWSER_PICTURES naming a folder, the page's picture at each failed check is saved
there.
"""

import os
import statistics
import sys
import tempfile
import time
import shutil

from PIL import ImageChops

from browser_checks import (BACKDROP, WINDOW_SIZE, Browser, differing_pixels, large_buttons,
                            linux_rows, serve, wait_until, first_paint_seconds)

ANDROID_TABLET = ("Mozilla/5.0 (Linux; Android 14; SM-X710) AppleWebKit/537.36 "
                  "(KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36")
ANDROID_PHONE = ("Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 "
                 "(KHTML, like Gecko) Chrome/120.0.0.0 Mobile Safari/537.36")
DEVICES = [("tablet, portrait", 820, 1180, ANDROID_TABLET),
           ("tablet, landscape", 1180, 820, ANDROID_TABLET),
           ("phone", 390, 844, ANDROID_PHONE)]

# Places in the window's designed layout (at 100 %).
X_BOX = (52, 45)
Y_BOX = (140, 45)
GO = (53, 140)
TABLE_MIDDLE = (600, 372)  # in a cell, between the table's lines
FIRST_ROW = (600, 42)
EMPTY_PLACE = (150, 500)
# The buttons below the window, in order.
COPY_PAGE, ZOOM_OUT, ZOOM_IN, ABOUT = 5, 6, 7, 8
SMALLEST_READABLE_ROW = 12  # CSS pixels


def is_dark(pixel):
    return max(pixel) < 96


class FingerPage:
    """The page on an emulated touch device, driven by touch events alone."""

    def __init__(self, browser, origin, size):
        self.browser = browser
        self.origin = origin
        self.width, self.height = size
        self.frame = None
        self.buttons = []
        self.plain_start = None  # the window's picture as it opens with no link

    def touch(self, kind, points):
        self.browser.call("Input.dispatchTouchEvent", type=kind, touchPoints=[
            {"x": x, "y": y, "id": number} for number, (x, y) in enumerate(points)])

    def tap(self, point, held=0.05):
        self.touch("touchStart", [point])
        time.sleep(held)
        self.touch("touchEnd", [])

    def drag(self, start, moved, steps=10):
        """One finger put down at start and drawn by moved, in steps."""
        self.touch("touchStart", [start])
        for step in range(1, steps + 1):
            self.touch("touchMove", [(start[0] + moved[0] * step // steps,
                                      start[1] + moved[1] * step // steps)])
            time.sleep(0.02)
        self.touch("touchEnd", [])

    def pinch(self, middle, start_apart, end_apart, steps=10):
        """Two fingers either side of middle, drawn from start_apart to end_apart apart."""
        def fingers(apart):
            return [(middle[0] - apart // 2, middle[1]), (middle[0] + apart // 2, middle[1])]
        self.touch("touchStart", fingers(start_apart))
        for step in range(1, steps + 1):
            self.touch("touchMove",
                       fingers(start_apart + (end_apart - start_apart) * step // steps))
            time.sleep(0.02)
        self.touch("touchEnd", [])

    def open(self, query=""):
        """Opens the page; returns whether the window and the buttons below it were painted."""
        self.browser.evaluate("performance.clearMarks()")
        self.browser.call("Page.navigate", url=f"{self.origin}/index.html{query}")
        if first_paint_seconds(self.browser) is None:
            return False
        self.buttons = wait_until(
            lambda: len(found := large_buttons(self.browser.screenshot())) == 9 and found, 10) or []
        self.frame = self.window_frame()
        return self.frame is not None and len(self.buttons) == 9

    def band_top(self):
        """The first line of the band of buttons, which the window's room ends above: a margin
        of 8 pixels above the first line of buttons, 48 high."""
        return min(y for _, y in self.buttons) - 24 - 8

    def window_frame(self):
        """The window's rectangle (left, top, width, height) when it lies whole on the page."""
        picture = self.browser.screenshot()
        room = picture.crop((0, 0, picture.width, self.band_top()))
        background = room.copy()
        background.paste(BACKDROP, (0, 0, room.width, room.height))
        box = ImageChops.difference(room, background).getbbox()
        return None if box is None else (box[0], box[1], box[2] - box[0], box[3] - box[1])

    def window_picture(self):
        left, top, width, height = self.frame
        return self.browser.screenshot().crop((left, top, left + width, top + height))

    def scale(self):
        return self.frame[2] / WINDOW_SIZE[0]

    def at(self, point):
        scale = self.scale()
        return (self.frame[0] + round(point[0] * scale), self.frame[1] + round(point[1] * scale))

    def copied_rows(self):
        """The table's rows, as the Copy page button puts them on the browser's clipboard."""
        self.browser.evaluate("navigator.clipboard.writeText('')", awaited=True)
        self.tap(self.buttons[COPY_PAGE])
        copied = wait_until(
            lambda: self.browser.evaluate("navigator.clipboard.readText()", awaited=True), 5)
        return (copied or "").splitlines()[1:]

    def line_positions(self, x, top, bottom):
        """Where the table's horizontal lines cross the page's column x, from top to bottom."""
        picture = self.browser.screenshot()
        lines = []
        for y in range(top, bottom):
            if is_dark(picture.getpixel((x, y))) and (not lines or y > lines[-1][1] + 1):
                lines.append([y, y])
            elif lines and y == lines[-1][1] + 1 and is_dark(picture.getpixel((x, y))):
                lines[-1][1] = y
        return [first for first, _ in lines]

    def row_height(self, x, top, bottom):
        """The table's row height at column x of the page, from the lines' spacing."""
        lines = self.line_positions(x, top, bottom)
        gaps = [second - first for first, second in zip(lines, lines[1:])]
        return statistics.median(gaps) if len(gaps) >= 3 else 0


def emulate(browser, width, height, user_agent):
    browser.call("Emulation.setUserAgentOverride", userAgent=user_agent, platform="Linux armv8l")
    browser.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                 deviceScaleFactor=1, mobile=True)
    browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)


def check_opening(page, check):
    opened = page.open()
    check("the window and nine buttons below it are painted", opened)
    if not opened:
        return False
    page.plain_start = page.window_picture()
    left, top, width, height = page.frame
    fits = left >= 0 and top >= 0 and left + width <= page.width and top + height <= page.band_top()
    check("the window lies whole on the page, as wide as it fits or designed",
          fits and (width >= page.width - 16 or width >= WINDOW_SIZE[0]), repr(page.frame))
    return True


def check_link_and_keyboard(page, check, program):
    from_13_4 = linux_rows(program, "13,4")
    check("a link with ?from=13,4 opens on its page, read by the Copy page button",
          page.open("?from=13,4") and page.copied_rows() == from_13_4)
    # As a pupil does: GO first, so that a box is tapped while a button has the keyboard; then
    # the keys go to whatever element the page's keyboard is in. Android's keyboard sends
    # Backspace as a key; one that edits the text sends input events; a keyboard commits a
    # whole word at once.
    page.tap(page.at(GO))
    page.tap(page.at(X_BOX))
    kept = keyboard_stays_in_a_text_field(page.browser)
    for _ in range(6):
        page.browser.key("Backspace", "Backspace", 8)
    page.browser.call("Input.insertText", text="20")
    page.tap(page.at(Y_BOX))
    kept = keyboard_stays_in_a_text_field(page.browser) and kept
    for _ in range(6):
        page.browser.key("Unidentified", "", 229)
        # What the browser does for such a keyboard: a character deleted, if there is one.
        page.browser.evaluate("""(element => element.value && (
            element.value = element.value.slice(0, -1),
            element.dispatchEvent(new InputEvent('input', {inputType: 'deleteContentBackward',
                                                            bubbles: true}))
        ))(document.activeElement)""")
    page.browser.call("Input.insertText", text="7")
    check("a box tapped keeps the page's keyboard in a text field", kept)
    page.tap(page.at(GO))
    expected = linux_rows(program, "20,7")
    rows = wait_until(lambda: (rows := page.copied_rows()) == expected and rows, 10)
    check("the on-screen keyboard deletes and types digits and words, and GO runs from them",
          rows == expected, repr(rows[:1] if rows else rows))


def keyboard_stays_in_a_text_field(browser, seconds=0.5):
    """Whether, from the moment a box is tapped, the page's keyboard comes to a text field and
    stays there (the on-screen keyboard stays up) for a while."""
    if not wait_until(lambda: browser.evaluate("document.activeElement.tagName") == "INPUT", 5):
        return False
    deadline = time.time() + seconds
    while time.time() < deadline:
        if browser.evaluate("document.activeElement.tagName") != "INPUT":
            return False
        time.sleep(0.02)
    return True


def check_menu_and_triangle(page, check):
    before = page.browser.screenshot()
    page.tap(page.at(TABLE_MIDDLE), held=0.8)
    opened = wait_until(lambda: differing_pixels(page.browser.screenshot(), before) > 2000, 5)
    check("a finger held on the table opens its menu", opened)
    page.tap(page.at(EMPTY_PLACE))
    closed = wait_until(lambda: differing_pixels(page.browser.screenshot(), before) < 500, 5)
    check("a tap outside the menu closes it", closed)
    page.tap(page.buttons[ABOUT])
    opened = wait_until(lambda: differing_pixels(page.browser.screenshot(), before) > 2000, 5)
    check("the About button opens the About box", opened)
    page.tap(page.at(EMPTY_PLACE))
    closed = wait_until(lambda: differing_pixels(page.browser.screenshot(), before) < 500, 5)
    check("a tap beside the About box closes it", closed)
    page.tap(page.at(FIRST_ROW))
    time.sleep(0.1)
    page.tap(page.at(FIRST_ROW))
    shown = wait_until(lambda: differing_pixels(page.browser.screenshot(), before) > 5000, 5)
    check("a double tap on a filled row opens the Triangle window", shown)
    page.browser.press("Escape")
    wait_until(lambda: differing_pixels(page.browser.screenshot(), before) < 500, 5)


def check_zoom_and_drag(page, check):
    """With a blank table (no text among its lines)."""
    page.open()
    column = page.at(TABLE_MIDDLE)[0]
    band = page.band_top()
    fitted = page.row_height(column, 0, band)
    page.tap(page.buttons[ZOOM_IN])
    grown = wait_until(lambda: (height := page.row_height(column, 0, band)) > fitted and height, 5)
    check("the zoom-in button draws the window larger", bool(grown))
    page.tap(page.buttons[ZOOM_OUT])
    shrunk = wait_until(lambda: page.row_height(column, 0, band) < grown, 5)
    check("the zoom-out button draws it smaller", bool(shrunk))
    # The buttons' zoom is kept; the page opens at the fitting zoom again once it is gone.
    page.browser.evaluate("localStorage.clear()")
    page.open()

    # Spread enough for rows of the readable height and a window larger than the page.
    middle = page.at(TABLE_MIDDLE)
    wanted = max(1.6 * SMALLEST_READABLE_ROW / fitted if fitted else 2,
                 1.3 * page.width / page.frame[2], 1.3 * band / page.frame[3])
    page.pinch(middle, 60, round(60 * wanted))
    pinched = wait_until(lambda: (height := page.row_height(middle[0], 0, band)) >=
                         max(SMALLEST_READABLE_ROW, fitted * 1.15) and height, 5)
    check(f"two fingers spread pinch the rows to {SMALLEST_READABLE_ROW} pixels or more",
          bool(pinched), f"rows {fitted} then {page.row_height(middle[0], 0, band)} pixels high")

    # A drag: the picture follows the finger (a part of it moved by as much: the table's lines
    # repeat, but at other distances).
    before = page.browser.screenshot()
    moved = (-37, -23)
    page.drag((middle[0], middle[1]), moved)
    region = (middle[0] - 100, middle[1] - 100, middle[0] + 60, middle[1] + 60)
    shifted = tuple(value + moved[index % 2] for index, value in enumerate(region))
    region_ok = min(region[:2]) >= 0 and region[2] <= page.width and region[3] <= band
    follows = region_ok and wait_until(lambda: differing_pixels(
        before.crop(region), page.browser.screenshot().crop(shifted)) < 50, 5)
    check("one finger drags the window, the picture following it", follows)
    # Far up and left, the table's bottom-right corner comes to the room's bottom-right corner
    # and stays there: its right and bottom lines run along the room's edges.
    def drag_far():
        for _ in range(3):
            page.drag((page.width - 40, band - 40), (-(page.width - 80), -(band - 80)))
        return still_screenshot(page)

    picture = drag_far()
    stayed = differing_pixels(drag_far(), picture) == 0

    def mostly_dark(points):
        return sum(is_dark(picture.getpixel(point)) for point in points) >= 0.9 * len(points)

    right_line = any(mostly_dark([(x, y) for y in range(0, band, 3)])
                     for x in range(page.width - 4, page.width))
    bottom_line = any(mostly_dark([(x, y) for x in range(0, page.width, 3)])
                      for y in range(band - 4, band))
    check("dragged far, the table's far corner is reached",
          stayed and right_line and bottom_line, f"{stayed} {right_line} {bottom_line}")


def still_screenshot(page):
    """The page's picture once two in a row are alike: the window has done moving."""
    last = [page.browser.screenshot()]

    def still():
        now = page.browser.screenshot()
        alike = differing_pixels(now, last[0]) == 0
        last[0] = now
        return alike

    wait_until(still, 5)
    return last[0]


def check_device(page, name, program, check):
    def said(check_name, passed, detail=""):
        check(page, f"{name}: {check_name}", passed, detail)

    if not check_opening(page, said):
        return
    check_link_and_keyboard(page, said, program)
    check_menu_and_triangle(page, said)
    for hostile in ("?from=%3Cscript%3Ealert(1)%3C/script%3E", "?from=" + "9" * 5000):
        said(f"a link with {hostile[:20]}... opens as a plain start, the table blank",
             page.open(hostile) and
             differing_pixels(page.window_picture(), page.plain_start) < 50)
    # Last: two fingers on the page.
    check_zoom_and_drag(page, said)


def main():
    site, program = sys.argv[1], sys.argv[2]
    problems = []

    pictures = os.environ.get("VELMORA_BROWSER_PICTURES")

    def check(page, name, passed, detail=""):
        print(f"{'ok' if passed else 'FAILED'}: {name}{'' if passed else ' ' + detail}",
              flush=True)
        if not passed:
            problems.append(name)
            if pictures:
                page.browser.screenshot().save(
                    os.path.join(pictures, f"touch-{len(problems)}.png"))

    server = serve(site)
    origin = f"http://127.0.0.1:{server.server_address[1]}"
    try:
        for name, width, height, user_agent in DEVICES:
            # A browser of its own for each device: emulated, Chromium may stop sending a page
            # touches after a page before it had two fingers on it.
            profile = tempfile.mkdtemp(prefix="velmora-chromium-")
            browser = Browser(profile)
            try:
                browser.serve_page_from(origin)
                emulate(browser, width, height, user_agent)
                check_device(FingerPage(browser, origin, (width, height)), name, program, check)
            finally:
                browser.close()
                shutil.rmtree(profile, ignore_errors=True)
    finally:
        server.shutdown()
    print(f"{len(problems)} problem(s)" if problems else "all touch checks passed", flush=True)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
