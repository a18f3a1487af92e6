#!/usr/bin/env python3
"""The windows beside the main one that the page's mirror carries as their accessible trees
describe them (the Plot, the Tree, Save page, the Table view), read through the accessibility
tree Chromium builds of the page (the DevTools protocol's Accessibility.getFullAXTree), as a
screen reader is given it, and used through their HTML controls alone: the keyboard put on a
control as Tab or a screen reader puts it there, keys sent to whatever has the focus. What they
do is compared with what the window does: the Plot's named point shows its page, the Tree's child
chosen by key is shown, Save page's Save downloads a worksheet, the Table view pages by halves.
Prints one line per check; exits 1 on a failure.

Usage: described_window_checks.py SITE LINUX_PROGRAM
"""

import json
import os
import re
import shutil
import sys
import tempfile

from browser_checks import (SHIFT, Browser, first_paint_seconds, linux_rows, serve,
                            wait_until)
from screen_reader_checks import Mirror, section


class DrawingMirror(Mirror):
    """The mirror with the windows' drawings read too."""

    def drawing(self, window, name):
        """A window's drawing, an application to a screen reader, which hands it its keys: the
        description read after it, or None while it is not there."""
        current = self.tree()
        region = current.find("region", window)
        drawing = region and current.find("application", name, within=region)
        if not drawing or current.find("group", name, within=drawing) is None:
            return None
        return self.browser.evaluate(
            f"document.querySelector({json.dumps(section(window) + DESCRIPTION)})"
            "?.innerText")


# A drawing, within its section: the place the keyboard goes in the application that stands for
# it, and the description read after it.
DRAWING = " [role=application] [role=group]"
DESCRIPTION = " [role=application] + p"


def check_plot(mirror):
    """The Plot: its bound, colour choice and drawing read; a point named by the arrow keys on
    the drawing, with its parabola; Enter shows its page; Esc closes it."""
    mirror.press_button("Plot")
    opened = wait_until(lambda: mirror.region("Plot"))
    mirror.check("Plot opened from the mirror is read as a region, the keyboard in it",
                 bool(opened) and mirror.focused_is_in("Plot"), repr(opened))
    tree = mirror.tree()
    region = tree.find("region", "Plot")
    mirror.check("with its bound box, its colour choice and its check boxes",
                 region is not None and
                 tree.find("spinbutton", "Legs up to:", within=region) is not None and
                 tree.find("combobox", "Colour by:", within=region) is not None and
                 tree.find("checkbox", "include multiples", within=region) is not None)
    drawing = "Picture of all primitive triples"
    described = mirror.drawing("Plot", drawing)
    mirror.check("and its drawing, described as the desktop describes it",
                 bool(described) and "356 triples with both legs up to 2000" in described,
                 repr(described))

    # The arrows on the drawing move it under its centre until a point is named there.
    mirror.focus(section("Plot") + DRAWING)
    named = None
    for _ in range(24):
        mirror.browser.press("Right")
        named = wait_until(lambda: re.search(r"from X = (\d+), Y = (\d+)", mirror.said("Plot")),
                           2)
        if named:
            break
    spoken = mirror.said("Plot")
    mirror.check("the arrows on the drawing name a point, said with its parabola",
                 bool(named) and "On the parabola y = " in spoken, repr(spoken))
    if named:
        pair = f"{named.group(1)},{named.group(2)}"
        mirror.browser.press("Enter")
        expected = linux_rows(mirror.program, pair)
        mirror.check(f"Enter on the drawing shows the named point's page, ({pair})",
                     bool(wait_until(lambda: mirror.table_rows() == expected)))
    # A bound typed into its box and the box left, as Tab leaves it: the drawing follows.
    mirror.browser.evaluate(f"(box => {{ box.focus(); box.select(); }})(document.querySelector("
                            f"{json.dumps(section('Plot') + ' input[type=number]')}))")
    mirror.browser.type_text("100")
    mirror.browser.press("Tab")
    described = wait_until(lambda: (text := mirror.drawing("Plot", drawing)) and
                           "both legs up to 100," in text and text)
    mirror.check("a bound of 100 typed into its box is the drawing's", bool(described),
                 repr(mirror.drawing("Plot", drawing)))

    mirror.focus(section("Plot") + DRAWING)
    mirror.browser.press("Escape")
    mirror.check("Esc closes it", bool(wait_until(lambda: mirror.region("Plot") is None)))


def check_tree(mirror):
    """The Tree: the shown triple, its parent and three children read; a child chosen by the
    arrows and shown by Enter, in the window's boxes too."""
    mirror.reset()
    mirror.press_button("Tree")
    drawing = "Tree of triples"
    described = wait_until(lambda: mirror.drawing(drawing, drawing))
    mirror.check("the Tree opened from the mirror reads the shown triple and its three children",
                 bool(described) and "Shown: (2, 1), triple (3, 4, 5)." in described and
                 all(f"Child by {move}:" in described for move in "ABC"), repr(described))
    tree = mirror.tree()
    parent = tree.find("button", "Parent", within=tree.find("region", drawing))
    mirror.check("its Parent button read as unavailable at the root",
                 parent is not None and
                 any(p.get("name") == "disabled" and p["value"]["value"]
                     for p in parent.get("properties", [])))
    mirror.focus(section(drawing) + DRAWING)
    mirror.browser.press("Right")
    mirror.check("Right on the drawing chooses the child by B, and says it",
                 bool(wait_until(lambda: mirror.said(drawing).startswith(
                     "Child by B: (5, 2), triple (21, 20, 29)"))), repr(mirror.said(drawing)))
    mirror.browser.press("Enter")
    described = wait_until(lambda: (text := mirror.drawing(drawing, drawing)) and
                           text.startswith("Shown: (5, 2)") and text)
    mirror.check("Enter shows it, its parent read",
                 bool(described) and "Parent: (2, 1), triple (3, 4, 5), by move B." in described,
                 repr(mirror.drawing(drawing, drawing)))
    boxes = mirror.browser.evaluate(
        f"[...document.querySelectorAll({json.dumps(section(drawing) + ' input')})]"
        ".slice(0, 2).map(box => box.value)")
    mirror.check("and the window's boxes hold its pair", boxes == ["5", "2"], repr(boxes))
    mirror.check("the keyboard still on the drawing", mirror.browser.evaluate(
        f"document.activeElement.matches({json.dumps(section(drawing) + DRAWING)})"))
    mirror.browser.press("Escape")
    mirror.check("Esc closes it", bool(wait_until(lambda: mirror.region(drawing) is None)))


def check_save_page(mirror, downloads):
    """Save page: every choice read by its name; a column left blank gives the sheet's code; Save
    downloads the worksheet through the page."""
    mirror.reset()
    mirror.press_button("GO")
    wait_until(lambda: mirror.table_rows() == linux_rows(mirror.program, "2,1"))
    mirror.press_button("Save page")
    wait_until(lambda: mirror.region("Save page"))
    tree = mirror.tree()
    region = tree.find("region", "Save page")
    wanted = [("checkbox", f"Leave blank: {column}") for column in
              ("x", "y", "a", "b", "c", "angle")] + [
        ("checkbox", "shuffle rows"), ("spinbutton", "Version:"), ("combobox", "Rows:"),
        ("combobox", "Save as:"), ("button", "Save..."), ("button", "Close")]
    missing = [wish for wish in wanted if region is None or
               tree.find(wish[0], wish[1], within=region) is None]
    mirror.check("Save page reads each of its choices by its name, and Save", not missing,
                 repr(missing))
    mirror.focus(section("Save page") + " input[aria-label='Leave blank: a']")
    mirror.browser.press("Space")

    def lines():
        current = mirror.tree()
        region = current.find("region", "Save page")
        return [] if region is None else [
            current.text(line) for line in current.find_all("paragraph", within=region)]

    code = wait_until(lambda: any(re.fullmatch(r"sheet code 2-1-\d{4}-A", line)
                                  for line in lines()))
    mirror.check("Space on 'Leave blank: a' checks it, and the sheet's code is read",
                 bool(code), repr(lines()))
    # A version out of range typed into its box and the box left: refused as in the window, with
    # the window's words, and the version kept.
    version_box = section("Save page") + " input[type=number]"
    kept = mirror.browser.evaluate(f"document.querySelector({json.dumps(version_box)}).value")
    mirror.browser.evaluate(f"(box => {{ box.focus(); box.select(); }})(document.querySelector("
                            f"{json.dumps(version_box)}))")
    mirror.browser.type_text("10000")
    mirror.browser.press("Tab")
    refusal = f"'10000' is not a version from 1000 to 9999: the version stays {kept}."
    mirror.check("a version of 10000 typed in is refused in the window's words, the version kept",
                 bool(wait_until(lambda: refusal in lines())) and mirror.browser.evaluate(
                     f"document.querySelector({json.dumps(version_box)}).value") == kept,
                 repr(lines()))
    mirror.browser.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=downloads)
    mirror.press_button("Save...")
    saved = wait_until(lambda: [name for name in os.listdir(downloads)
                                if name.endswith(".pdf")], 30)
    content = b""
    if saved:
        with open(os.path.join(downloads, saved[0]), "rb") as file:
            content = file.read()
    mirror.check("Save pressed in the mirror downloads the worksheet, a whole PDF",
                 content.startswith(b"%PDF-") and content.rstrip().endswith(b"%%EOF"),
                 f"{saved!r} {content[:8]!r}...{content[-8:]!r}, {len(content)} bytes")
    if mirror.region("Save page") is not None:
        mirror.focus(section("Save page") + " button:last-of-type")
        mirror.browser.press("Escape")
    mirror.check("and it is closed", bool(wait_until(lambda: mirror.region("Save page") is None)))


def check_table_view(mirror):
    """The Table view: the shown half's rows read a line each; Page Down reads the other."""
    mirror.reset()
    mirror.press_button("GO")
    mirror.press_button("GO")
    page = linux_rows(mirror.program, "2,1", pages=2)[34:]
    wait_until(lambda: mirror.table_rows() == page)
    mirror.focus("#mirror button")
    mirror.browser.key("F11", "F11", 122, SHIFT)
    drawing = "Primitive Pythagorean triples"

    def lines():
        text = mirror.browser.evaluate(
            f"document.querySelector({json.dumps(section('Table view') + DESCRIPTION)})"
            "?.innerText")
        return text.splitlines() if text else []

    def spoken(row):
        return ", ".join(f"{heading} {cell}" for heading, cell in
                         zip(("X", "Y", "a", "b", "c", "angle"), row.split("\t")))

    read = wait_until(lambda: lines() == [spoken(row) for row in page[:17]])
    mirror.check("Shift+F11 in the mirror opens the Table view, its first 17 rows read a line "
                 "each", bool(read) and mirror.drawing("Table view", drawing) is not None,
                 repr(lines()[:2]))
    mirror.focus(section("Table view") + DRAWING)
    mirror.browser.key("PageDown", "PageDown", 34)
    mirror.check("Page Down reads the other 17", bool(wait_until(
        lambda: lines() == [spoken(row) for row in page[17:]])), repr(lines()[:2]))
    mirror.check("and leaves the main window's page as it was", mirror.table_rows() == page)
    mirror.browser.press("Escape")
    mirror.check("Esc closes it", bool(wait_until(lambda: mirror.region("Table view") is None)))


def main():
    site, program = sys.argv[1], sys.argv[2]
    server = serve(site)
    origin = f"http://127.0.0.1:{server.server_address[1]}"
    profile = tempfile.mkdtemp(prefix="velmora-chromium-")
    downloads = tempfile.mkdtemp(prefix="velmora-downloads-")
    browser = Browser(profile)
    mirror = DrawingMirror(browser, program)
    try:
        browser.serve_page_from(origin)
        browser.call("Accessibility.enable")
        browser.call("Emulation.setFocusEmulationEnabled", enabled=True)
        browser.call("Page.navigate", url=f"{origin}/index.html")
        if not mirror.check("the page starts", first_paint_seconds(browser) is not None):
            return 1
        wait_until(lambda: browser.evaluate("document.activeElement.tagName") == "INPUT", 10)
        check_plot(mirror)
        check_tree(mirror)
        check_save_page(mirror, downloads)
        check_table_view(mirror)
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
        shutil.rmtree(downloads, ignore_errors=True)
    print(f"{len(mirror.problems)} problem(s)" if mirror.problems else
          "all described window checks passed", flush=True)
    return 1 if mirror.problems else 0


if __name__ == "__main__":
    sys.exit(main())
