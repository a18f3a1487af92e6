#!/usr/bin/env python3
"""The page's core in each of the three browser engines schools' machines run (tests/web/engines.py
starts each: Chromium, Firefox ESR, WebKitGTK), every input sent as a person's is, to the place
on the page or to whatever element has the focus. In each engine it checks that:
- the window is painted, 851 x 713, and nothing else is drawn on the page's grey (a caption or a
  text of the out-of-sight HTML mirror, say);
- where the page has the window's focus (WebKit), the keyboard starts in the mirror's X box,
  digits type there, Tab goes on to GO, and Shift+F10 opens the mirror's table menu on its first
  item, Down goes to the next, Esc back to GO;
- GO clicked shows the first page, read from the mirror's table (as a screen reader reads it)
  against the Linux program's printed rows;
- a box clicked, its digits deleted with Backspace and others typed, makes the pair GO runs from,
  and the page's picture of that page is the Linux window's;
- Copy page from the table's menu puts the page's rows on the clipboard;
- the table's menu opens by a right-click (or, where the engine's driver cannot send one, by
  Shift+F10 from GO, which the output says) and by a finger held on the table, where the driver
  can send a touch; Escape closes it;
- a window opens from the menu (Find side) and Escape closes it;
- ?from=13,4 opens on that page; ?lang=de speaks German (the page's language and the mirror's
  GO button);
- without WebGL (taken away by the check's server, as a browser with it turned off gives none)
  the page says in its language what can be done;
- with the server gone, the page reloads from its service worker and is painted again;
- the page's script reports no error of its own.
Prints one line per check; exits 1 on a failure.

Usage: engine_checks.py SITE LINUX_PROGRAM LINUX_PICTURE [ENGINE...]
(LINUX_PICTURE: the Linux window after GO from X = 13, Y = 4, as tools/screenshot draws it;
ENGINE: chromium, firefox or webkit, all three when none is named.) Firefox and WebKit need a
display: run under xvfb-run. With VELMORA_BROWSER_PICTURES naming a folder, the page's picture at
each failed check is saved there.
"""

import os
import sys

from PIL import Image, ImageChops

from browser_checks import (BACKDROP, EMPTY_PLACE, GO, KEPT_FOR_OFFLINE, PAGE_STATE, TABLE_CELL,
                            WINDOW_SIZE, X_BOX, Y_BOX, SiteHandler, box_has_keyboard,
                            differing_pixels, linux_rows, serve, wait_until, window_frame)
from engines import ENGINES

# Errors the page's own script or the program would leave unheard are collected here, from
# before the page's first script runs (the program fails some while it starts).
LISTEN_FOR_ERRORS = """(() => {
    if (!window.velmoraErrors) {
        window.velmoraErrors = [];
        window.addEventListener('error', e => velmoraErrors.push(String(e.message)));
        window.addEventListener('unhandledrejection',
                                e => velmoraErrors.push('unhandled: ' + String(e.reason)));
    }
    return true;
})()"""


# What the page puts on the clipboard, heard as it is written (drivers read no clipboard alike):
# by the clipboard's API, as text or as an item, or by a copy event's data.
HEAR_COPIES = """(() => {
    const heard = text => { window.velmoraCopied = String(text); };
    const clipboard = navigator.clipboard;
    if (clipboard && clipboard.writeText) {
        const writeText = clipboard.writeText.bind(clipboard);
        clipboard.writeText = text => { heard(text); return writeText(text); };
    }
    if (clipboard && clipboard.write) {
        const write = clipboard.write.bind(clipboard);
        clipboard.write = items => {
            for (const item of items) {
                if (item.types.includes('text/plain')) {
                    item.getType('text/plain').then(blob => blob.text()).then(heard);
                }
            }
            return write(items);
        };
    }
    const setData = DataTransfer.prototype.setData;
    DataTransfer.prototype.setData = function (kind, text) {
        if (/^text(\/plain)?$/i.test(kind)) {
            heard(text);
        }
        return setData.call(this, kind, text);
    };
})();"""

# A browser with WebGL turned off, or a blocked graphics driver, gives a canvas no WebGL context.
WITHOUT_WEBGL = """(() => {
    const context = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...options) {
        return /webgl/i.test(kind) ? null : context.call(this, kind, ...options);
    };
})();"""
WITHOUT_WEBGL_QUERY = "webgl=off"  # for the check's server only: the page ignores it


class ListeningSiteHandler(SiteHandler):
    """Serves the site with the page's listeners for errors and copies put first in its head (no
    driver of the three can run a script before a page's own in the same way), and, asked with
    WITHOUT_WEBGL_QUERY, as a browser without WebGL would show it."""

    def do_GET(self):
        path, _, query = self.path.partition("?")
        if path not in ("/", "/index.html"):
            super().do_GET()
            return
        with open(os.path.join(self.directory, "index.html"), "rb") as page:
            text = page.read()
        script = LISTEN_FOR_ERRORS + ";" + HEAR_COPIES + (
            WITHOUT_WEBGL if WITHOUT_WEBGL_QUERY in query else "")
        text = text.replace(b"<head>", b"<head><script>" + script.encode() + b"</script>", 1)
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(text)))
        self.end_headers()
        self.wfile.write(text)

MIRROR_ROWS = """[...document.querySelectorAll('#mirror table')][0] ?
    [...document.querySelectorAll('#mirror table')[0].querySelectorAll('tbody tr')]
        .map(row => [...row.cells].map(cell => cell.textContent).join('\\t'))
        .filter(row => row.replace(/\\t/g, '') !== '') : null"""


class EnginePage:
    """The program's page in one engine."""

    def __init__(self, engine, origin):
        self.engine = engine
        self.origin = origin
        self.frame = None
        self.right_click_fails = False  # once seen, the menu is opened from the keyboard

    def painted(self, seconds=60):
        """Waits for the page's mark of the window's first picture, then finds the window."""
        marked = wait_until(lambda: self.engine.evaluate(
            "(performance.getEntriesByName('velmora-first-paint')[0] || {}).startTime || 0"),
            seconds)
        if not marked:
            return False
        self.engine.evaluate(LISTEN_FOR_ERRORS)
        self.frame = wait_until(lambda: window_frame(self.engine.screenshot()), 10)
        return self.frame is not None

    def open(self, query=""):
        self.engine.open(f"{self.origin}/index.html{query}")
        return self.painted()

    def at(self, point):
        return (self.frame[0] + point[0], self.frame[1] + point[1])

    def window_picture(self):
        left, top, width, height = self.frame
        return self.engine.screenshot().crop((left, top, left + width, top + height))

    def rows(self):
        return self.engine.evaluate(MIRROR_ROWS)

    def wait_for_rows(self, expected):
        return wait_until(lambda: (rows := self.rows()) == expected and rows, 10) or self.rows()

    def wait_for_change(self, before, pixels=2000):
        return wait_until(lambda: differing_pixels(self.window_picture(), before) > pixels, 10)

    def wait_for_return(self, before):
        return wait_until(lambda: differing_pixels(self.window_picture(), before) < 500, 10)

    def only_the_window_is_drawn(self):
        """Whether the page around the window, down to the large buttons a touch screen gets
        below it, is its plain grey."""
        left, top, width, height = self.frame
        shown = self.engine.screenshot()
        shown = shown.crop((0, 0, shown.width, min(shown.height, top + height + 16)))
        backdrop = Image.new("RGB", shown.size, BACKDROP)
        backdrop.paste(shown.crop((left, top, left + width, top + height)), (left, top))
        return ImageChops.difference(shown, backdrop).getbbox() is None

    def retype(self, box, digits):
        self.engine.click(self.at(box))
        self.engine.press("End")
        for _ in range(6):
            self.engine.press("Backspace")
        self.engine.type_text(digits)


def open_menu(page, point):
    """Opens the table's menu as a person does: a right-click, or where the engine's driver sends
    a broken one, Shift+F10 from GO. Returns whether it opened."""
    before = page.window_picture()
    if not page.right_click_fails:
        page.engine.click(page.at(point), button="right")
        if page.wait_for_change(before):
            return True
        print(f"note: {page.engine.name}'s driver sends a right-click the page does not take as "
              "one; the menu is opened with Shift+F10 from GO instead", flush=True)
        page.right_click_fails = True
        page.engine.press("Escape")
        page.wait_for_return(before)
    page.engine.click(page.at(GO))
    page.engine.press("F10", shift=True)
    return bool(page.wait_for_change(before))


def check_engine(engine, site, origin, server, program, linux_picture, check):
    page = EnginePage(engine, origin)
    engine.allow_clipboard(origin)
    check("the window is painted", page.open())
    if page.frame is None:
        return
    check("the window is 851 x 713", tuple(page.frame[2:]) == WINDOW_SIZE, repr(page.frame))
    check("nothing but the window is drawn on the page", page.only_the_window_is_drawn())
    # The keyboard starts in the mirror's X box, where a screen reader follows it: a digit typed
    # types, Backspace takes it back, Tab goes on to GO. Only where the page has the window's focus
    # as a pupil's tab has it: WebKit's; headless Chromium's is checked with the focus emulated
    # and with Orca, and Firefox's window on Xvfb never has it (document.hasFocus() is false).
    if engine.name == "WebKit":
        focused = """(document.activeElement.closest('#mirror') ? 'mirror ' : '') +
            document.activeElement.tagName + ' ' + document.querySelector('#mirror input').value"""
        check("the keyboard starts in the mirror's X box",
              wait_until(lambda: engine.evaluate(focused) == "mirror INPUT 2", 10),
              repr(engine.evaluate(focused)))
        engine.type_text("5")
        check("a digit typed then goes into X",
              wait_until(lambda: engine.evaluate(focused) == "mirror INPUT 25", 10),
              repr(engine.evaluate(focused)))
        engine.press("Backspace")
        engine.press("Tab")
        check("Backspace takes it back, and Tab goes on to GO", wait_until(lambda: engine.evaluate(
            "document.activeElement.textContent + ' ' + "
            "document.querySelector('#mirror input').value") == "GO 2", 10))
        # The table's menu in the mirror: Shift+F10 opens it on its first item, Down goes to the
        # next, Esc back to GO.
        item = ("document.activeElement.getAttribute('role') + ' ' + "
                "document.activeElement.textContent")
        for key, shift, wanted, what in (
                ("F10", True, "menuitem Copy page", "Shift+F10 opens the mirror's menu there"),
                ("Down", False, "menuitem Find side", "Down goes to Find side"),
                ("Escape", False, "null GO", "Esc goes back to GO")):
            engine.press(key, shift=shift)
            check(what, wait_until(lambda: engine.evaluate(item) == wanted, 10),
                  repr(engine.evaluate(item)))

    engine.click(page.at(GO))
    first = linux_rows(program, "2,1")
    check("GO shows the first page, read from the mirror's table",
          page.wait_for_rows(first) == first)

    page.retype(X_BOX, "13")
    page.retype(Y_BOX, "4")
    engine.click(page.at(GO))
    expected = linux_rows(program, "13,4")
    check("digits deleted and typed make the pair GO runs from",
          page.wait_for_rows(expected) == expected)
    linux = Image.open(linux_picture).convert("RGB")
    engine.click(page.at(EMPTY_PLACE))  # the keyboard, and its caret, away from the boxes
    differing = [-1]

    def like_linux():
        shown = page.window_picture()
        differing[0] = differing_pixels(shown, linux, blur=2) if shown.size == linux.size else -1
        return 0 <= differing[0] <= 100

    check("the page's picture is the Linux window's", wait_until(like_linux, 10),
          f"{differing[0]} pixels differ")

    before = page.window_picture()
    check("the table's menu opens", open_menu(page, TABLE_CELL))
    engine.press("Escape")
    check("Escape closes the menu", page.wait_for_return(before))

    engine.evaluate("window.velmoraCopied = ''")
    if open_menu(page, TABLE_CELL):
        engine.press("Down")
        engine.press("Enter")  # Copy page, the menu's first
        copied = wait_until(lambda: engine.evaluate("window.velmoraCopied || ''"), 10) or ""
        check("Copy page puts the page's rows on the clipboard",
              copied.splitlines()[1:] == expected, repr(copied[:80]))
        page.wait_for_return(before)
    if engine.touch:
        engine.long_press(page.at(TABLE_CELL), 0.8)
        check("a finger held on the table opens its menu", page.wait_for_change(before))
        engine.press("Escape")
        page.wait_for_return(before)
        engine.click(page.at(EMPTY_PLACE))
        page.wait_for_return(before)
    else:
        print(f"note: {engine.name}'s driver sends no touch; the long press is checked in "
              "Chromium's and Firefox's", flush=True)

    if open_menu(page, TABLE_CELL):
        engine.press("Down")
        engine.press("Down")
        engine.press("Enter")
        check("Find side opens from the menu", page.wait_for_change(before, 5000))
        check("Find side has the keyboard",
              wait_until(lambda: box_has_keyboard(page.window_picture()), 10))
        engine.press("Escape")
        check("Escape closes Find side", page.wait_for_return(before))

    # High contrast, as the browser asks for it: Chromium's DevTools emulate the desktop's
    # "more contrast"; the other drivers have no way to.
    if engine.name == "Chromium":
        engine.browser.call("Emulation.setEmulatedMedia",
                            features=[{"name": "prefers-contrast", "value": "more"}])
        face = [None]
        # Where the window lay: on black, the window's face no longer stands out from the page.
        place = page.at(EMPTY_PLACE)

        def face_is(black):
            """Whether the window's face is black (or not)."""
            face[0] = engine.screenshot().getpixel(place)
            return (face[0] == (0, 0, 0)) == black

        opened = page.open()
        asked = engine.evaluate("matchMedia('(prefers-contrast: more)').matches")
        check("with the browser asking for more contrast, the window's face turns black",
              opened and wait_until(lambda: face_is(True), 10),
              f"{face[0]}, the page asked: {asked}")
        engine.browser.call("Emulation.setEmulatedMedia", features=[])
        opened = page.open()
        check("and back to its own grey without",
              opened and wait_until(lambda: face_is(False), 10), repr(face[0]))
    else:
        print(f"note: {engine.name}'s driver cannot ask for more contrast; it is checked in "
              "Chromium's", flush=True)

    from_13_4 = linux_rows(program, "13,4")
    check("?from=13,4 opens on its page",
          page.open("?from=13,4") and page.wait_for_rows(from_13_4) == from_13_4)
    # Read once the page has made its mirror in its language: the first paint can come before.
    def language_and_buttons():
        return engine.evaluate(
            "document.documentElement.lang + ' ' + "
            "[...document.querySelectorAll('#mirror button')].map(b => b.textContent).join(',')")

    opened = page.open("?lang=de")
    said = wait_until(lambda: (language_and_buttons() or "").startswith("de LOS"), 10)
    check("?lang=de speaks German", opened and said, repr(language_and_buttons()))
    errors = engine.evaluate("window.velmoraErrors || []")
    check("the page reports no error", errors == [], repr(errors))

    # A browser without WebGL, on its first visit: from a server of its own, as the service
    # worker serves this one's visits from the page it kept.
    first_visit = serve(site, ListeningSiteHandler)
    engine.open(f"http://127.0.0.1:{first_visit.server_address[1]}/index.html?lang=de&"
                f"{WITHOUT_WEBGL_QUERY}")
    said = wait_until(lambda: "WebGL" in (text := engine.evaluate(
        "(document.getElementById('step') || {}).textContent || ''")) and text, 30)
    check("without WebGL the page says in its language what to do",
          bool(said) and said.startswith("Velmora konnte nicht starten") and
          "Hardwarebeschleunigung" in said, repr(said))
    first_visit.shutdown()
    first_visit.server_close()

    # Offline: the service worker has the whole site once a page has loaded.
    page.open()
    kept = wait_until(lambda: engine.evaluate(KEPT_FOR_OFFLINE), 90)
    check("the service worker has kept the page and controls it", bool(kept))
    server.shutdown()
    server.server_close()
    engine.reload()
    check("with the server gone, the page reloads from its service worker", page.painted(),
          repr(engine.evaluate(PAGE_STATE)))


def main():
    site, program, linux_picture = sys.argv[1:4]
    names = sys.argv[4:] or list(ENGINES)
    pictures = os.environ.get("VELMORA_BROWSER_PICTURES")
    problems = []
    for name in names:
        engine = ENGINES[name]()

        def check(what, passed, detail=""):
            print(f"{'ok' if passed else 'FAILED'}: {engine.name}: {what}"
                  f"{'' if passed else ' ' + detail}", flush=True)
            if not passed:
                problems.append(f"{engine.name}: {what}")
                if pictures:
                    engine.screenshot().save(
                        os.path.join(pictures, f"{name}-{len(problems)}.png"))

        server = serve(site, ListeningSiteHandler)
        try:
            check_engine(engine, site, f"http://127.0.0.1:{server.server_address[1]}", server,
                         program, linux_picture, check)
        finally:
            engine.close()
            server.shutdown()
            server.server_close()
    print(f"{len(problems)} problem(s)" if problems else "all engine checks passed", flush=True)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
