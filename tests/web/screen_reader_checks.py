#!/usr/bin/env python3
"""What a screen reader reads of the page: the accessibility tree Chromium builds of it (the
DevTools protocol's Accessibility.getFullAXTree), as a screen reader gets it. The page carries the
window again in HTML beside its canvas; these checks use it as a blind pupil would, through its
controls alone (focused and pressed by keys, typed into, pasted into), and compare what it reads
with what the window does: the labelled boxes X and Y, GO and reset; a page of 34 rows that are
the rows Copy page gives and the Linux program prints; the message line as a polite live region
saying "pause...."; letters typed into a box dropped as the window drops them; a pasted "12a"
refused with the window's own error, read as an alert whose OK takes the keyboard; the table's
menu as buttons, Find side by its number box and its results, Show triangle's working, About,
Help by F1 and About from it;
the window's focus following the keyboard in the mirror.
Prints one line per check; exits 1 on a failure.

Usage: screen_reader_checks.py SITE LINUX_PROGRAM
"""

import json
import shutil
import sys
import tempfile

from browser_checks import (CTRL, GO, MAKER_PAGE, RESET, SHIFT, X_BOX, Browser, Page,
                            first_paint_seconds, linux_rows, paste_into_page, serve, wait_until)
from PIL import ImageChops

PASTED_ERROR = "'12a' is not a valid integer value."


class Tree:
    """The page's accessibility tree at one moment, as a screen reader is given it."""

    def __init__(self, browser):
        nodes = browser.call("Accessibility.getFullAXTree")["nodes"]
        self.nodes = {node["nodeId"]: node for node in nodes}

    @staticmethod
    def role(node):
        return node.get("role", {}).get("value", "")

    @staticmethod
    def name(node):
        return node.get("name", {}).get("value", "")

    def find_all(self, role, name=None, within=None):
        found = []
        for node in self.descendants(within) if within else self.nodes.values():
            if (not node.get("ignored") and self.role(node) == role and
                    (name is None or self.name(node) == name)):
                found.append(node)
        return found

    def find(self, role, name=None, within=None):
        found = self.find_all(role, name, within)
        return found[0] if found else None

    def descendants(self, node):
        for child_id in node.get("childIds", []):
            child = self.nodes.get(child_id)
            if child is not None:
                yield child
                yield from self.descendants(child)

    def text(self, node):
        """What a screen reader reads of a node: its pieces of text, in order."""
        return "".join(self.name(child) for child in self.descendants(node)
                       if self.role(child) == "StaticText")

    def table_rows(self):
        """The body rows of the table, each as its cells' texts joined by tabs."""
        table = self.find("table")
        if table is None:
            return None
        rows = []
        for row in self.find_all("row", within=table):
            cells = self.find_all("cell", within=row)
            if cells:
                rows.append("\t".join(self.text(cell) for cell in cells))
        return rows


def main():
    site, program = sys.argv[1], sys.argv[2]
    problems = []

    def check(name, passed, detail=""):
        print(f"{'ok' if passed else 'FAILED'}: {name}{'' if passed else ' ' + detail}",
              flush=True)
        if not passed:
            problems.append(name)

    server = serve(site)
    origin = f"http://127.0.0.1:{server.server_address[1]}"
    profile = tempfile.mkdtemp(prefix="velmora-chromium-")
    browser = Browser(profile)
    try:
        browser.serve_page_from(origin)
        browser.call("Accessibility.enable")
        # As a tab the pupil opened has the keyboard: focused, and nothing clicked yet.
        browser.call("Emulation.setFocusEmulationEnabled", enabled=True)
        browser.call("Page.navigate", url=f"{origin}/index.html")
        check("the page starts", first_paint_seconds(browser) is not None)

        def focused():
            return browser.evaluate(
                "(document.activeElement.closest('#mirror') ? 'mirror ' : '') + "
                "document.activeElement.tagName + ' ' + "
                "(document.activeElement.labels?.[0]?.textContent ?? "
                "document.activeElement.textContent)")

        check("the keyboard starts in the mirror's X box, where a screen reader follows it",
              wait_until(lambda: focused() == "mirror INPUT X", 10), repr(focused()))
        browser.type_text("5")
        check("a digit typed then goes into X",
              wait_until(lambda: browser.evaluate(
                  "document.querySelector('#mirror input').value") == "25", 10),
              repr(browser.evaluate("document.querySelector('#mirror input').value")))
        browser.press("Tab")
        check("and Tab goes on to GO in the mirror", focused() == "mirror BUTTON GO",
              repr(focused()))
        # The table's menu by Shift+F10, as on the desktop: its buttons in the page, the keyboard
        # on the first; Esc goes back.
        browser.key("F10", "F10", 121, SHIFT)
        check("Shift+F10 in the mirror opens the table's menu on its first item",
              wait_until(lambda: focused() == "mirror BUTTON Copy page", 10), repr(focused()))
        check("it is a menu of items, one stop of the Tab order", browser.evaluate(
            "(menu => menu.getAttribute('role') === 'menu' &&"
            " [...menu.children].every(item => item.getAttribute('role') === 'menuitem') &&"
            " [...menu.children].filter(item => item.tabIndex === 0).length === 1)"
            "(document.activeElement.parentElement)"))
        # Its keys as the window's menu's: the arrows move, past the end to the start again.
        for key, item in (("Down", "Find side"), ("Up", "Copy page"), ("Up", "About Velmora"),
                          ("Home", "Copy page")):
            browser.press(key)
            check(f"{key} in the menu goes to {item}",
                  wait_until(lambda: focused() == f"mirror BUTTON {item}", 10), repr(focused()))
        browser.press("Escape")
        check("and Esc goes back to GO",
              wait_until(lambda: focused() == "mirror BUTTON GO", 10), repr(focused()))
        # Ctrl+F opens Find side, before the browser's find bar.
        browser.key("f", "KeyF", 70, CTRL)
        check("Ctrl+F in the mirror opens Find side with the keyboard in its number box",
              wait_until(lambda: browser.evaluate(
                  "document.activeElement.closest('section') !== null && "
                  "document.activeElement.tagName === 'INPUT'"), 10), repr(focused()))
        browser.press("Escape")
        check("and Esc closes it, the keyboard back on GO",
              wait_until(lambda: focused() == "mirror BUTTON GO", 10), repr(focused()))
        check("nothing of the loading is left to be read again",
              browser.evaluate("document.getElementById('step').textContent") == "")

        page = Page(browser)
        check("the window is painted", page.open(origin))
        if page.frame is None:
            return 1

        def tree():
            return Tree(browser)

        def press_control(selector, key="Enter"):
            """Gives the keyboard to the mirror's control and presses a key on it."""
            browser.evaluate(f"document.querySelector({json.dumps(selector)}).focus()")
            browser.press(key)

        def mirror_button(caption):
            """The selector of the mirror's button of this caption (its data-twin)."""
            twin = browser.evaluate(
                "[...document.querySelectorAll('#mirror button')]"
                f".find(b => b.textContent === {json.dumps(caption)})?.getAttribute('data-twin')")
            return f"#mirror [data-twin='{twin}']"

        def rows_read(expected):
            rows = []

            def arrived():
                nonlocal rows
                rows = (tree().table_rows() or [])[:len(expected) or None]
                return rows == expected

            wait_until(arrived, 10)
            return rows

        def live_region_text():
            current = tree()
            region = current.find("status")
            return None if region is None else current.text(region)

        start = tree()
        check("the tree holds a box labelled X and one labelled Y",
              start.find("textbox", "X") is not None and start.find("textbox", "Y") is not None)
        check("and the buttons GO and reset",
              start.find("button", "GO") is not None and start.find("button", "reset") is not None)
        table = start.find("table")
        check("and a table captioned as the window's, with the six column headings",
              table is not None and start.name(table) == "Primitive Pythagorean triples" and
              [start.name(node) for node in start.find_all("columnheader", within=table)] ==
              ["X", "Y", "a", "b", "c", "angle"])
        check("and the table's menu, named as the table, with its items",
              start.find("menu", "Primitive Pythagorean triples") is not None and
              all(start.find("menuitem", caption) is not None for caption in
                  ("Copy page", "Find side", "Previous page", "Show triangle", "Plot", "Save page",
                   "About Velmora")))

        # GO pressed through its HTML twin runs the first page: the table reads its 34 rows.
        press_control(mirror_button("GO"))
        first = linux_rows(program, "2,1")
        check("GO pressed in the mirror shows the first page, read as 34 rows",
              len(first) == 34 and rows_read(first) == first)
        check("the live region then says pause....",
              wait_until(lambda: live_region_text() == "pause...."), repr(live_region_text()))
        browser.evaluate("navigator.clipboard.writeText('')", awaited=True)
        press_control(mirror_button("Copy page"))
        copied = wait_until(
            lambda: browser.evaluate("navigator.clipboard.readText()", awaited=True))
        check("the rows read are the rows Copy page gives",
              (copied or "").splitlines()[1:] == tree().table_rows(), repr(copied))

        # The table's actions have no control in the window to show the keyboard on: while it is
        # on one of them, they are in sight along the page's bottom, a finger's height each.
        def copy_page_box():
            return browser.evaluate(
                f"(b => [b.left, b.top, b.width, b.height, innerHeight])(document.querySelector("
                f"{json.dumps(mirror_button('Copy page'))}).getBoundingClientRect())")

        left, top, width, height, page_height = copy_page_box()
        check("with the keyboard on Copy page, the actions are in sight",
              width >= 44 and height >= 44 and top + height <= page_height,
              repr(copy_page_box()))
        browser.evaluate(f"document.querySelector({json.dumps(mirror_button('GO'))}).focus()")
        actions_width = browser.evaluate(
            "document.querySelector('#mirror .actions').getBoundingClientRect().width")
        check("and with it on GO, whose twin shows it, out of sight again (clipped)",
              actions_width <= 1, repr(actions_width))

        # Typed into the HTML boxes: the window's key filter drops the letter, and the box reads
        # what the window's box holds.
        browser.evaluate("(box => { box.focus(); box.select(); })"
                         "(document.querySelector('#mirror input'))")
        browser.type_text("1a3")
        x_value = wait_until(lambda: browser.evaluate(
            "document.querySelector('#mirror input').value") == "13")
        check("letters typed into the X box are dropped as in the window", x_value,
              repr(browser.evaluate("document.querySelector('#mirror input').value")))
        browser.evaluate("(box => { box.focus(); box.select(); })"
                         "(document.querySelectorAll('#mirror input')[1])")
        browser.type_text("4")
        press_control(mirror_button("GO"))
        from_13_4 = linux_rows(program, "13,4")
        check("GO then shows the page of (13, 4)", rows_read(from_13_4) == from_13_4)

        # A pasted "12a" into the HTML X box: GO gives the window's error, read as an alert.
        browser.evaluate("""(box => {
            box.focus();
            box.select();
            const data = new DataTransfer();
            data.setData('text/plain', '12a');
            box.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true,
                                                           cancelable: true}));
        })(document.querySelector('#mirror input'))""")
        check("a paste into the X box goes to the window's box", wait_until(
            lambda: browser.evaluate("document.querySelector('#mirror input').value") == "12a"))
        press_control(mirror_button("GO"))

        def alert_text():
            current = tree()
            alert = current.find("alert")
            return None if alert is None else current.text(alert)

        from_mirror = wait_until(alert_text)
        check("GO with the pasted '12a' reads the error as an alert",
              from_mirror is not None and from_mirror.startswith(PASTED_ERROR), repr(from_mirror))
        check("whose OK has the keyboard", browser.evaluate(
            "document.activeElement.closest('[role=alert]') !== null && "
            "document.activeElement.textContent === 'OK'"))
        check("while the rest of the mirror takes nothing",
              tree().find("button", "GO") is None)
        browser.press("Enter")
        check("Enter on OK closes it", wait_until(lambda: alert_text() is None))
        check("and the table is unchanged", rows_read(from_13_4) == from_13_4)

        # The same paste into the window's own box gives the same error.
        page.clear_box(X_BOX)
        paste_into_page(browser, "12a")
        browser.press("Insert", modifiers=SHIFT)
        browser.click(page.at(GO))
        from_window = wait_until(alert_text)
        check("the window's own GO with a pasted '12a' gives the same alert",
              from_window == from_mirror, f"{from_window!r} and {from_mirror!r}")
        page.wait_for_active_box()
        browser.press("Enter")
        wait_until(lambda: alert_text() is None)

        # Find side by its number box: the results read, and Show page shows the chosen page.
        press_control(mirror_button("Find side"))
        check("Find side opened from the mirror has the keyboard in its number box",
              wait_until(lambda: browser.evaluate(
                  "document.activeElement.closest('section') !== null && "
                  "document.activeElement.tagName === 'INPUT'")))
        browser.type_text("65")

        def matches():
            current = tree()
            return [current.text(item) for item in current.find_all("listitem")]

        found = wait_until(matches)
        check("its results for 65 are read, one a triple", len(found or []) == 4, repr(found))
        press_control(mirror_button("Show page"))
        from_7_4 = linux_rows(program, "7,4")
        check("and its Show page shows the page of (7, 4)", rows_read(from_7_4) == from_7_4)
        press_control(mirror_button("Close"), "Enter")
        check("Close closes it", wait_until(
            lambda: browser.evaluate("document.querySelector('#mirror section:not([hidden])')")
            is None))

        # Show triangle: the working of the page's first row, (7, 4): b = 2xy = 56.
        press_control(mirror_button("Show triangle"))

        def working():
            current = tree()
            region = current.find("region", "Triangle")
            return None if region is None else current.text(region)

        shown = wait_until(lambda: (text := working()) and "56" in text and text)
        check("Show triangle reads its working", bool(shown) and "b = 2xy" in shown, repr(shown))
        check("which has the keyboard",
              browser.evaluate("document.activeElement.closest('section') !== null"))
        # A pair typed into its boxes, Enter: (7, 3) is a multiple, and the working says of what.
        triangle_boxes = "#mirror section[aria-label='Triangle'] input"
        for index, digits in ((0, "7"), (1, "3")):
            browser.evaluate(f"(box => {{ box.focus(); box.select(); }})(document."
                             f"querySelectorAll({json.dumps(triangle_boxes)})[{index}])")
            browser.type_text(digits)
        browser.press("Enter")
        multiple = wait_until(lambda: (text := working()) and "2 \u00d7 (20, 21, 29)" in text)
        check("a pair typed into its boxes shows its working: (7, 3) is 2 x (20, 21, 29)",
              bool(multiple), repr(working()))

        # Check yourself on the page of (7, 4): a box for each cell to fill in, named by its row
        # and column; an answer handed in by Enter is checked, and what the window says of it
        # and the count are read; Show answer puts the answer in the chosen cell.
        press_control(mirror_button("Check yourself"))
        check_section = "#mirror section[aria-label='Check yourself']"
        boxes = wait_until(lambda: browser.evaluate(
            f"[...document.querySelectorAll({json.dumps(check_section + ' tbody input')})]"
            ".map(box => [Number(box.dataset.row), Number(box.dataset.column), "
            "box.getAttribute('aria-label')])"))
        headings = ["X", "Y", "a", "b", "c", "angle"]
        check("Check yourself reads a box for each cell to fill in, named by its row and column",
              bool(boxes) and all(label == f"Row {row + 1}, {headings[column]}"
                                  for row, column, label in boxes), repr(boxes))
        # Cells of whole numbers (not the angle), of which a sheet of 34 rows hides dozens.
        whole = [(row, column) for row, column, _ in boxes or [] if column != 5]
        check("among them three or more of whole numbers", len(whole) >= 3, repr(whole))
        if len(whole) >= 3:
            def hand_in(place, answer):
                row, column = place
                browser.evaluate(f"(box => {{ box.focus(); box.select(); }})(document."
                                 f"querySelector({json.dumps(check_section)} + ' input"
                                 f"[data-row=\"{row}\"][data-column=\"{column}\"]'))")
                browser.call("Input.insertText", text=answer)
                browser.press("Enter")

            def said():
                current = tree()
                region = current.find("status", within=current.find("region", "Check yourself"))
                return current.text(region) if region else ""

            right = whole[0]
            hand_in(right, from_7_4[right[0]].split("\t")[right[1]])
            name = f"Row {right[0] + 1}, {headings[right[1]]}"
            check("a right answer handed in is read as right, and counted", wait_until(
                lambda: said().startswith(f"{name}: right") and f"1 of {len(boxes)} right" in
                said()), repr(said()))
            wrong = whole[1]
            hand_in(wrong, "1" + from_7_4[wrong[0]].split("\t")[wrong[1]])
            name = f"Row {wrong[0] + 1}, {headings[wrong[1]]}"
            check("a wrong one is read as not right", wait_until(
                lambda: said().startswith(f"{name}: not right")), repr(said()))
            shown = whole[2]
            browser.evaluate(f"document.querySelector({json.dumps(check_section)} + ' input"
                             f"[data-row=\"{shown[0]}\"][data-column=\"{shown[1]}\"]').focus()")
            press_control(mirror_button("Show answer"))
            answer = from_7_4[shown[0]].split("\t")[shown[1]]
            check("Show answer puts the answer in the cell the keyboard was in", wait_until(
                lambda: browser.evaluate(
                    f"document.querySelector({json.dumps(check_section)} + ' tbody').rows"
                    f"[{shown[0]}].cells[{shown[1]}].textContent") == answer))
        press_control(check_section + " button:last-of-type")

        # About: its lines and the maker's link read; Close gives the keyboard back to the
        # button that opened it.
        browser.evaluate("document.activeElement.blur()")
        about_button = mirror_button("About Velmora")
        press_control(about_button)

        def about():
            current = tree()
            region = current.find("region", "About Velmora")
            return region is not None and (current.text(region),
                                           current.find("link", MAKER_PAGE, within=region))

        shown = wait_until(about)
        check("About reads its version line and the maker's link",
              bool(shown) and "1.0.0" in shown[0] and shown[1] is not None, repr(shown))
        press_control("#mirror section[aria-label='About Velmora'] button")
        check("its Close gives the keyboard back to the About button", wait_until(
            lambda: browser.evaluate(
                f"document.activeElement === document.querySelector({json.dumps(about_button)})")))

        # Help by F1 on a control of the mirror: its lines read, each window with its key, and
        # About opens from it.
        browser.key("F1", "F1", 112)

        def help_lines():
            current = tree()
            region = current.find("region", "Help")
            return region is not None and current.text(region)

        read = wait_until(help_lines)
        check("F1 opens Help, its lines read with each window's key",
              bool(read) and "Triangle (Ctrl+T)" in read and "Tree (Ctrl+E)" in read, repr(read))
        press_control(mirror_button("About Velmora..."))
        check("About opens from Help", bool(wait_until(about)))
        press_control("#mirror section[aria-label='About Velmora'] button")
        press_control("#mirror section[aria-label='Help'] button:last-of-type")
        check("and Help's Close closes it", wait_until(lambda: not help_lines()))

        # The keyboard in a control of the mirror is at its twin in the window too: moved from
        # GO to reset, the window's picture changes at those two buttons and nowhere else.
        browser.evaluate(f"document.querySelector({json.dumps(mirror_button('GO'))}).focus()")
        page.wait_until_still()
        at_go = page.window_picture()
        browser.evaluate(f"document.querySelector({json.dumps(mirror_button('reset'))}).focus()")
        page.wait_until_still()
        changed = ImageChops.difference(page.window_picture(), at_go).getbbox()
        buttons_area = (RESET[0] - 40, RESET[1] - 15, GO[0] + 40, GO[1] + 15)
        check("focus moved from GO to reset in the mirror moves the window's focus there",
              changed is not None and changed[0] >= buttons_area[0] and
              changed[1] >= buttons_area[1] and changed[2] <= buttons_area[2] and
              changed[3] <= buttons_area[3], f"the picture changed at {changed}")

        # Reset through the mirror blanks the table it reads.
        browser.evaluate("document.activeElement.blur()")
        press_control(mirror_button("reset"), "Space")
        check("reset in the mirror blanks the table",
              wait_until(lambda: all(not row.strip() for row in tree().table_rows() or ["x"])))

        # In German (?lang=de) the mirror speaks the window's German, in a page marked German.
        page.open(origin, "?lang=de")
        german = wait_until(lambda: (current := tree()).find("button", "neu") and current)
        table = german.find("table") if german else None
        check("with ?lang=de the mirror reads the window's German texts",
              bool(german) and german.find("menuitem", "Seite kopieren") is not None and
              table is not None and german.name(table) == "Primitive pythagoreische Tripel" and
              browser.evaluate("document.documentElement.lang") == "de")
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    print(f"{len(problems)} problem(s)" if problems else "all screen reader checks passed",
          flush=True)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
