#!/usr/bin/env python3
"""What a screen reader reads of the page: the accessibility tree Chromium builds of it (the
DevTools protocol's Accessibility.getFullAXTree), as a screen reader gets it. The page carries the
window again in HTML beside its canvas; these checks use it as a blind pupil would, through its
controls alone (focused and pressed by keys, typed into, pasted into), and compare what it reads
with what the window does: the labelled boxes X and Y, GO and reset; a page of 34 rows that are
the rows Copy page gives and the Linux program prints; the message line as a polite live region
saying "pause...."; letters typed into a box dropped as the window drops them; a pasted "12a"
refused with the window's own error, read as an alert whose OK takes the keyboard; the table's
menu as buttons, Find side by its number box and its table of results, Show triangle's working,
Check yourself's boxes, About, Help by F1 and About from it; the window's focus following the
keyboard in the mirror.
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

    def table_rows(self, within=None):
        """The body rows of the (first) table, each as its cells' texts joined by tabs."""
        table = self.find("table", within=within)
        if table is None:
            return None
        rows = []
        for row in self.find_all("row", within=table):
            cells = self.find_all("cell", within=row)
            if cells:
                rows.append("\t".join(self.text(cell) for cell in cells))
        return rows


class Mirror:
    """The page's mirror as a blind pupil uses it (its controls focused and pressed by keys,
    typed and pasted into, read through the tree a screen reader is given), and the checks'
    verdicts."""

    def __init__(self, browser, program):
        self.browser = browser
        self.program = program
        self.problems = []

    def check(self, name, passed, detail=""):
        print(f"{'ok' if passed else 'FAILED'}: {name}{'' if passed else ' ' + detail}",
              flush=True)
        if not passed:
            self.problems.append(name)
        return passed

    def tree(self):
        return Tree(self.browser)

    def focused(self):
        """Where the keyboard is: in the mirror or not, the element and its label or text."""
        return self.browser.evaluate(
            "(document.activeElement.closest('#mirror') ? 'mirror ' : '') + "
            "document.activeElement.tagName + ' ' + "
            "(document.activeElement.labels?.[0]?.textContent ?? "
            "document.activeElement.textContent)")

    def focus(self, selector):
        """The keyboard on the mirror's element, as Tab or a screen reader puts it there."""
        self.browser.evaluate(f"document.querySelector({json.dumps(selector)}).focus()")

    def select_box(self, selector, index=0):
        """The keyboard in a box of the mirror, its text selected, as a pupil types over it."""
        self.browser.evaluate(f"(box => {{ box.focus(); box.select(); }})(document."
                              f"querySelectorAll({json.dumps(selector)})[{index}])")

    def press_control(self, selector, key="Enter"):
        """Gives the keyboard to the mirror's control and presses a key on it."""
        self.focus(selector)
        self.browser.press(key)

    def button(self, caption):
        """The selector of the mirror's button of this caption (its data-twin)."""
        twin = self.browser.evaluate(
            "[...document.querySelectorAll('#mirror button')]"
            f".find(b => b.textContent === {json.dumps(caption)})?.getAttribute('data-twin')")
        return f"#mirror [data-twin='{twin}']"

    def press_button(self, caption, key="Enter"):
        """The mirror's button of this caption (a table menu's item too), pressed by a key."""
        self.press_control(self.button(caption), key)

    def table_rows(self):
        return self.tree().table_rows() or []

    def rows_read(self, expected):
        """The table's rows as read, once they are the expected ones or the time is up."""
        rows = []

        def arrived():
            nonlocal rows
            rows = self.table_rows()[:len(expected) or None]
            return rows == expected

        wait_until(arrived, 10)
        return rows

    def reset(self):
        """Back to (2, 1) with a blank table, as reset leaves the window."""
        self.press_button("reset")
        wait_until(lambda: all(not row.strip() for row in self.table_rows()))

    def region(self, name):
        """The text a screen reader reads of a window's region, or None while it is not shown."""
        current = self.tree()
        found = current.find("region", name)
        return None if found is None else current.text(found)

    def said(self, window):
        """What the window says in its live region, or nothing."""
        current = self.tree()
        region = current.find("region", window)
        status = region and current.find("status", within=region)
        return "" if not status else current.text(status)

    def message_line(self):
        """The main window's message line, the page's first live region."""
        current = self.tree()
        region = current.find("status")
        return None if region is None else current.text(region)

    def alert(self):
        current = self.tree()
        found = current.find("alert")
        return None if found is None else current.text(found)

    def focused_is_in(self, window):
        return self.browser.evaluate(
            f"document.activeElement.closest({json.dumps(section(window))}) !== null")

    def box_value(self, index=0):
        return self.browser.evaluate(
            f"document.querySelectorAll('#mirror input')[{index}].value")


def section(window):
    return f"#mirror section[aria-label={json.dumps(window)}]"


def check_keyboard_start(mirror):
    """The keyboard starts in the mirror's X box; Tab, the table's menu by Shift+F10 and its
    keys, Ctrl+F for Find side, each as on the desktop."""
    mirror.check("the keyboard starts in the mirror's X box, where a screen reader follows it",
                 wait_until(lambda: mirror.focused() == "mirror INPUT X", 10),
                 repr(mirror.focused()))
    browser = mirror.browser
    browser.type_text("5")
    mirror.check("a digit typed then goes into X",
                 wait_until(lambda: mirror.box_value() == "25", 10), repr(mirror.box_value()))
    browser.press("Tab")
    mirror.check("and Tab goes on to GO in the mirror", mirror.focused() == "mirror BUTTON GO",
                 repr(mirror.focused()))
    # The table's menu by Shift+F10, as on the desktop: its buttons in the page, the keyboard on
    # the first; Esc goes back.
    browser.key("F10", "F10", 121, SHIFT)
    mirror.check("Shift+F10 in the mirror opens the table's menu on its first item",
                 wait_until(lambda: mirror.focused() == "mirror BUTTON Copy page", 10),
                 repr(mirror.focused()))
    mirror.check("it is a menu of items, one stop of the Tab order", browser.evaluate(
        "(menu => menu.getAttribute('role') === 'menu' &&"
        " [...menu.children].every(item => item.getAttribute('role') === 'menuitem') &&"
        " [...menu.children].filter(item => item.tabIndex === 0).length === 1)"
        "(document.activeElement.parentElement)"))
    # Its keys as the window's menu's: the arrows move, past the end to the start again.
    for key, item in (("Down", "Find side"), ("Up", "Copy page"), ("Up", "About Velmora"),
                      ("Home", "Copy page")):
        browser.press(key)
        mirror.check(f"{key} in the menu goes to {item}",
                     wait_until(lambda: mirror.focused() == f"mirror BUTTON {item}", 10),
                     repr(mirror.focused()))
    browser.press("Escape")
    mirror.check("and Esc goes back to GO",
                 wait_until(lambda: mirror.focused() == "mirror BUTTON GO", 10),
                 repr(mirror.focused()))
    # Ctrl+F opens Find side, before the browser's find bar.
    browser.key("f", "KeyF", 70, CTRL)
    mirror.check("Ctrl+F in the mirror opens Find side with the keyboard in its number box",
                 wait_until(lambda: browser.evaluate(
                     "document.activeElement.closest('section') !== null && "
                     "document.activeElement.tagName === 'INPUT'"), 10), repr(mirror.focused()))
    browser.press("Escape")
    mirror.check("and Esc closes it, the keyboard back on GO",
                 wait_until(lambda: mirror.focused() == "mirror BUTTON GO", 10),
                 repr(mirror.focused()))
    mirror.check("nothing of the loading is left to be read again",
                 browser.evaluate("document.getElementById('step').textContent") == "")


def check_main_window(mirror):
    """The boxes, GO and reset, the table and its menu read; GO's page read as the rows Copy
    page gives; the actions in sight while the keyboard is on them; letters typed dropped as
    the window drops them. Returns the rows from (13, 4)."""
    start = mirror.tree()
    mirror.check("the tree holds a box labelled X and one labelled Y",
                 start.find("textbox", "X") is not None and
                 start.find("textbox", "Y") is not None)
    mirror.check("and the buttons GO and reset",
                 start.find("button", "GO") is not None and
                 start.find("button", "reset") is not None)
    table = start.find("table")
    mirror.check("and a table captioned as the window's, with the six column headings",
                 table is not None and start.name(table) == "Primitive Pythagorean triples" and
                 [start.name(node) for node in start.find_all("columnheader", within=table)] ==
                 ["X", "Y", "a", "b", "c", "angle"])
    mirror.check("and the table's menu, named as the table, with its items",
                 start.find("menu", "Primitive Pythagorean triples") is not None and
                 all(start.find("menuitem", caption) is not None for caption in
                     ("Copy page", "Find side", "Previous page", "Show triangle", "Plot",
                      "Save page", "About Velmora")))

    # GO pressed through its HTML twin runs the first page: the table reads its 34 rows.
    browser = mirror.browser
    mirror.press_button("GO")
    first = linux_rows(mirror.program, "2,1")
    mirror.check("GO pressed in the mirror shows the first page, read as 34 rows",
                 len(first) == 34 and mirror.rows_read(first) == first)
    mirror.check("the live region then says pause....",
                 wait_until(lambda: mirror.message_line() == "pause...."),
                 repr(mirror.message_line()))
    browser.evaluate("navigator.clipboard.writeText('')", awaited=True)
    mirror.press_button("Copy page")
    copied = wait_until(
        lambda: browser.evaluate("navigator.clipboard.readText()", awaited=True))
    mirror.check("the rows read are the rows Copy page gives",
                 (copied or "").splitlines()[1:] == mirror.table_rows(), repr(copied))

    # The table's actions have no control in the window to show the keyboard on: while it is
    # on one of them, they are in sight along the page's bottom, a finger's height each.
    def copy_page_box():
        return browser.evaluate(
            f"(b => [b.left, b.top, b.width, b.height, innerHeight])(document.querySelector("
            f"{json.dumps(mirror.button('Copy page'))}).getBoundingClientRect())")

    _, top, width, height, page_height = copy_page_box()
    mirror.check("with the keyboard on Copy page, the actions are in sight",
                 width >= 44 and height >= 44 and top + height <= page_height,
                 repr(copy_page_box()))
    mirror.focus(mirror.button("GO"))
    actions_width = browser.evaluate(
        "document.querySelector('#mirror .actions').getBoundingClientRect().width")
    mirror.check("and with it on GO, whose twin shows it, out of sight again (clipped)",
                 actions_width <= 1, repr(actions_width))

    # Typed into the HTML boxes: the window's key filter drops the letter, and the box reads
    # what the window's box holds.
    mirror.select_box("#mirror input")
    browser.type_text("1a3")
    mirror.check("letters typed into the X box are dropped as in the window",
                 wait_until(lambda: mirror.box_value() == "13"), repr(mirror.box_value()))
    mirror.select_box("#mirror input", 1)
    browser.type_text("4")
    mirror.press_button("GO")
    from_13_4 = linux_rows(mirror.program, "13,4")
    mirror.check("GO then shows the page of (13, 4)", mirror.rows_read(from_13_4) == from_13_4)
    return from_13_4


def check_pasted_error(mirror, page, from_13_4):
    """A pasted "12a" refused at GO with the window's own error, read as an alert whose OK has
    the keyboard; the same from the window's own box."""
    browser = mirror.browser
    browser.evaluate("""(box => {
        box.focus();
        box.select();
        const data = new DataTransfer();
        data.setData('text/plain', '12a');
        box.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true,
                                                       cancelable: true}));
    })(document.querySelector('#mirror input'))""")
    mirror.check("a paste into the X box goes to the window's box",
                 wait_until(lambda: mirror.box_value() == "12a"))
    mirror.press_button("GO")
    from_mirror = wait_until(mirror.alert)
    mirror.check("GO with the pasted '12a' reads the error as an alert",
                 from_mirror is not None and from_mirror.startswith(PASTED_ERROR),
                 repr(from_mirror))
    mirror.check("whose OK has the keyboard", browser.evaluate(
        "document.activeElement.closest('[role=alert]') !== null && "
        "document.activeElement.textContent === 'OK'"))
    mirror.check("while the rest of the mirror takes nothing",
                 mirror.tree().find("button", "GO") is None)
    browser.press("Enter")
    mirror.check("Enter on OK closes it", wait_until(lambda: mirror.alert() is None))
    mirror.check("and the table is unchanged", mirror.rows_read(from_13_4) == from_13_4)

    # The same paste into the window's own box gives the same error.
    page.clear_box(X_BOX)
    paste_into_page(browser, "12a")
    browser.press("Insert", modifiers=SHIFT)
    browser.click(page.at(GO))
    from_window = wait_until(mirror.alert)
    mirror.check("the window's own GO with a pasted '12a' gives the same alert",
                 from_window == from_mirror, f"{from_window!r} and {from_mirror!r}")
    page.wait_for_active_box()
    browser.press("Enter")
    wait_until(lambda: mirror.alert() is None)


def check_find_side(mirror):
    """Find side by its number box: its results read, Show page shows the chosen page. Returns
    the rows from (7, 4)."""
    browser = mirror.browser
    mirror.press_button("Find side")
    mirror.check("Find side opened from the mirror has the keyboard in its number box",
                 wait_until(lambda: browser.evaluate(
                     "document.activeElement.closest('section') !== null && "
                     "document.activeElement.tagName === 'INPUT'")))
    browser.type_text("65")

    def matches():
        current = mirror.tree()
        region = current.find("region", "Find side")
        return region and current.table_rows(within=region)

    found = wait_until(matches)
    mirror.check("its results for 65 are read, one a triple", len(found or []) == 4, repr(found))
    # With multiples, the table gains the column that says what each is a multiple of: every
    # row read under the headings it has.
    with_multiples = section("Find side") + " input[type=checkbox]"
    mirror.press_control(with_multiples, key="Space")

    def read_with_multiples():
        current = mirror.tree()
        region = current.find("region", "Find side")
        headings = region and [current.text(heading)
                               for heading in current.find_all("columnheader", within=region)]
        rows = region and current.table_rows(within=region)
        fits = bool(headings) and "multiple of" in headings and len(rows or []) > 4 and all(
            len(row.split("\t")) == len(headings) for row in rows)
        return fits and (headings, rows)

    mirror.check("with multiples, more are read, each under the headings with 'multiple of'",
                 bool(wait_until(read_with_multiples)), repr(read_with_multiples()))
    mirror.press_control(with_multiples, key="Space")
    mirror.check("and without them the four again", len(wait_until(
        lambda: (rows := matches()) and len(rows) == 4 and rows) or []) == 4)
    mirror.press_button("Show page")
    from_7_4 = linux_rows(mirror.program, "7,4")
    mirror.check("and its Show page shows the page of (7, 4)",
                 mirror.rows_read(from_7_4) == from_7_4)
    mirror.press_button("Close")
    mirror.check("Close closes it", wait_until(
        lambda: browser.evaluate("document.querySelector('#mirror section:not([hidden])')")
        is None))
    return from_7_4


def check_triangle(mirror):
    """Show triangle's working of the page's first row, (7, 4), read and with the keyboard; a
    pair typed into its boxes shows its working."""
    browser = mirror.browser
    mirror.press_button("Show triangle")

    def working():
        return mirror.region("Triangle")

    shown = wait_until(lambda: (text := working()) and "56" in text and text)
    mirror.check("Show triangle reads its working", bool(shown) and "b = 2xy" in shown,
                 repr(shown))
    mirror.check("which has the keyboard",
                 browser.evaluate("document.activeElement.closest('section') !== null"))
    # A pair typed into its boxes, Enter: (7, 3) is a multiple, and the working says of what.
    triangle_boxes = section("Triangle") + " input"
    for index, digits in ((0, "7"), (1, "3")):
        mirror.select_box(triangle_boxes, index)
        browser.type_text(digits)
    browser.press("Enter")
    multiple = wait_until(lambda: (text := working()) and "2 \u00d7 (20, 21, 29)" in text)
    mirror.check("a pair typed into its boxes shows its working: (7, 3) is 2 x (20, 21, 29)",
                 bool(multiple), repr(working()))


def check_check_yourself(mirror, from_7_4):
    """Check yourself on the page of (7, 4): a box for each cell to fill in, named by its row
    and column; an answer handed in by Enter is checked, and what the window says of it and the
    count are read; Show answer puts the answer in the chosen cell."""
    browser = mirror.browser
    mirror.press_button("Check yourself")
    check_section = section("Check yourself")
    boxes = wait_until(lambda: browser.evaluate(
        f"[...document.querySelectorAll({json.dumps(check_section + ' tbody input')})]"
        ".map(box => [Number(box.dataset.row), Number(box.dataset.column), "
        "box.getAttribute('aria-label')])"))
    headings = ["X", "Y", "a", "b", "c", "angle"]
    mirror.check("Check yourself reads a box for each cell to fill in, named by its row and "
                 "column", bool(boxes) and all(label == f"Row {row + 1}, {headings[column]}"
                                               for row, column, label in boxes), repr(boxes))
    # Cells of whole numbers (not the angle), of which a sheet of 34 rows hides dozens.
    whole = [(row, column) for row, column, _ in boxes or [] if column != 5]
    mirror.check("among them three or more of whole numbers", len(whole) >= 3, repr(whole))
    if len(whole) >= 3:
        def cell(place):
            return (f"{check_section} input[data-row=\"{place[0]}\"]"
                    f"[data-column=\"{place[1]}\"]")

        def hand_in(place, answer):
            mirror.select_box(cell(place))
            browser.call("Input.insertText", text=answer)
            browser.press("Enter")

        def answer_of(place):
            return from_7_4[place[0]].split("\t")[place[1]]

        def said():
            return mirror.said("Check yourself")

        right = whole[0]
        hand_in(right, answer_of(right))
        name = f"Row {right[0] + 1}, {headings[right[1]]}"
        mirror.check("a right answer handed in is read as right, and counted", wait_until(
            lambda: said().startswith(f"{name}: right") and f"1 of {len(boxes)} right" in
            said()), repr(said()))
        wrong = whole[1]
        hand_in(wrong, "1" + answer_of(wrong))
        name = f"Row {wrong[0] + 1}, {headings[wrong[1]]}"
        mirror.check("a wrong one is read as not right", wait_until(
            lambda: said().startswith(f"{name}: not right")), repr(said()))
        shown = whole[2]
        mirror.focus(cell(shown))
        mirror.press_button("Show answer")
        mirror.check("Show answer puts the answer in the cell the keyboard was in", wait_until(
            lambda: browser.evaluate(
                f"document.querySelector({json.dumps(check_section)} + ' tbody').rows"
                f"[{shown[0]}].cells[{shown[1]}].textContent") == answer_of(shown)))
    mirror.press_control(check_section + " button:last-of-type")


def check_about_and_help(mirror):
    """About: its lines and the maker's link read, its Close back on the button that opened it;
    Help by F1, its lines read with each window's key, About opened from it."""
    browser = mirror.browser
    browser.evaluate("document.activeElement.blur()")
    about_button = mirror.button("About Velmora")
    mirror.press_control(about_button)

    def about():
        current = mirror.tree()
        region = current.find("region", "About Velmora")
        return region is not None and (current.text(region),
                                       current.find("link", MAKER_PAGE, within=region))

    shown = wait_until(about)
    mirror.check("About reads its version line and the maker's link",
                 bool(shown) and "1.0.0" in shown[0] and shown[1] is not None, repr(shown))
    mirror.press_control(section("About Velmora") + " button")
    mirror.check("its Close gives the keyboard back to the About button", wait_until(
        lambda: browser.evaluate(
            f"document.activeElement === document.querySelector({json.dumps(about_button)})")))

    # Help by F1 on a control of the mirror.
    browser.key("F1", "F1", 112)
    read = wait_until(lambda: mirror.region("Help"))
    mirror.check("F1 opens Help, its lines read with each window's key",
                 bool(read) and "Triangle (Ctrl+T)" in read and "Tree (Ctrl+E)" in read,
                 repr(read))
    mirror.press_button("About Velmora...")
    mirror.check("About opens from Help", bool(wait_until(about)))
    mirror.press_control(section("About Velmora") + " button")
    mirror.press_control(section("Help") + " button:last-of-type")
    mirror.check("and Help's Close closes it", wait_until(lambda: not mirror.region("Help")))


def check_focus_follows(mirror, page):
    """The keyboard in a control of the mirror is at its twin in the window too: moved from GO
    to reset, the window's picture changes at those two buttons and nowhere else; reset then
    blanks the table read."""
    mirror.focus(mirror.button("GO"))
    page.wait_until_still()
    at_go = page.window_picture()
    mirror.focus(mirror.button("reset"))
    page.wait_until_still()
    changed = ImageChops.difference(page.window_picture(), at_go).getbbox()
    buttons_area = (RESET[0] - 40, RESET[1] - 15, GO[0] + 40, GO[1] + 15)
    mirror.check("focus moved from GO to reset in the mirror moves the window's focus there",
                 changed is not None and changed[0] >= buttons_area[0] and
                 changed[1] >= buttons_area[1] and changed[2] <= buttons_area[2] and
                 changed[3] <= buttons_area[3], f"the picture changed at {changed}")
    mirror.browser.evaluate("document.activeElement.blur()")
    mirror.press_button("reset", "Space")
    mirror.check("reset in the mirror blanks the table",
                 wait_until(lambda: all(not row.strip() for row in mirror.table_rows() or ["x"])))


def check_german(mirror, page, origin):
    """With ?lang=de the mirror speaks the window's German, in a page marked German."""
    page.open(origin, "?lang=de")
    german = wait_until(lambda: (current := mirror.tree()).find("button", "neu") and current)
    table = german.find("table") if german else None
    mirror.check("with ?lang=de the mirror reads the window's German texts",
                 bool(german) and german.find("menuitem", "Seite kopieren") is not None and
                 table is not None and german.name(table) == "Primitive pythagoreische Tripel" and
                 mirror.browser.evaluate("document.documentElement.lang") == "de")


def main():
    site, program = sys.argv[1], sys.argv[2]
    server = serve(site)
    origin = f"http://127.0.0.1:{server.server_address[1]}"
    profile = tempfile.mkdtemp(prefix="velmora-chromium-")
    browser = Browser(profile)
    mirror = Mirror(browser, program)
    try:
        browser.serve_page_from(origin)
        browser.call("Accessibility.enable")
        # As a tab the pupil opened has the keyboard: focused, and nothing clicked yet.
        browser.call("Emulation.setFocusEmulationEnabled", enabled=True)
        browser.call("Page.navigate", url=f"{origin}/index.html")
        mirror.check("the page starts", first_paint_seconds(browser) is not None)
        check_keyboard_start(mirror)
        page = Page(browser)
        if not mirror.check("the window is painted", page.open(origin)):
            return 1
        from_13_4 = check_main_window(mirror)
        check_pasted_error(mirror, page, from_13_4)
        from_7_4 = check_find_side(mirror)
        check_triangle(mirror)
        check_check_yourself(mirror, from_7_4)
        check_about_and_help(mirror)
        check_focus_follows(mirror, page)
        check_german(mirror, page, origin)
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    print(f"{len(mirror.problems)} problem(s)" if mirror.problems else
          "all screen reader checks passed", flush=True)
    return 1 if mirror.problems else 0


if __name__ == "__main__":
    sys.exit(main())
