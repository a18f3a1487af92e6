#!/usr/bin/env python3
"""A blind pupil's lesson in the page, heard through Orca itself: Debian's Chromium showing the
site with its accessibility on (--force-renderer-accessibility), on the test's own X server and
accessibility bus (run under tests/support/on_accessibility_bus.sh), and Orca with its default
settings, whose debug log holds every utterance. Keys go in by xdotool to whatever has the focus,
as a keyboard sends them; after each, the walk waits until Orca has said what it must.

The walk: the page opens with the keyboard in the X box; Tab to GO, Space shows the first page
and the message line is spoken; Shift+F10 opens the table's menu on its first item, Down goes to
the next, Esc goes back to GO; Ctrl+F opens Find side in its number box, 6 and 5 typed are
answered, Esc goes back to GO; the menu again, down to Show triangle, whose working is read a
line at a time (its first line once, not "clickable"), Tab on to Copy, Esc back to the menu,
and Esc back to GO; the menu again, down to Tree, Tab through its boxes to its drawing,
which is said with the triple it shows and its children; Right chooses a child and Enter shows
it, each said once; Esc closes it, and Esc the menu.

Usage: orca_page_walk.py SITE [LANGUAGE [TRANSCRIPT.md]]
"""

import functools
import http.server
import os
import subprocess
import sys
import tempfile
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from orca_listener import Orca, Walk  # noqa: E402

# What the page says, in English and in German (Orca's own words stay English).
SAID = {
    "en": {"go": "GO push button.", "page": "pause....", "menu": "Copy page.",
           "next": "Find side.", "previous": "Previous page.", "triangle": "Show triangle.",
           "copy": "Copy push button.", "find": "Number: entry.",
           "six": "no primitive triple has a side of 6", "found": "4 triples with a side of 65",
           "plot": "Plot.", "tree": "Tree.", "tree heading": "Tree of triples heading level 2.",
           "show": "Show push button.", "triple box": "or a triple: entry.",
           "drawing": "Shown: (2, 1), triple (3, 4, 5). Child by A:",
           "child": "Child by B: (5, 2), triple (21, 20, 29).",
           "shown": "Shown: (5, 2), triple (21, 20, 29). Parent: (2, 1)"},
    "de": {"go": "LOS push button.", "page": "Pause....", "menu": "Seite kopieren.",
           "next": "Seitenlänge suchen.", "previous": "Vorige Seite.",
           "triangle": "Dreieck zeigen.", "copy": "Kopieren push button.",
           "find": "Zahl: entry.", "six": "kein primitives Tripel hat eine Seitenlänge von 6",
           "found": "4 Tripel mit einer Seitenlänge von 65",
           "plot": "Diagramm.", "tree": "Baum.", "tree heading": "Baum der Tripel heading level 2.",
           "show": "Zeigen push button.", "triple box": "oder Tripel: entry.",
           "drawing": "Gezeigt: (2, 1), Tripel (3, 4, 5). Nachfolger durch A:",
           "child": "Nachfolger durch B: (5, 2), Tripel (21, 20, 29).",
           "shown": "Gezeigt: (5, 2), Tripel (21, 20, 29). Vorgänger: (2, 1)"},
}

KEY_NAMES = {"space": "Space", "Down": "Down", "Escape": "Esc", "shift+F10": "Shift+F10",
             "ctrl+f": "Ctrl+F"}


def serve(site):
    """The site on a local port, in a thread of its own; its address."""
    handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=site)
    handler.log_message = lambda *arguments: None
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main():
    site = sys.argv[1]
    language = sys.argv[2] if len(sys.argv) > 2 else "en"
    said = SAID[language]
    server = serve(site)
    address = f"http://127.0.0.1:{server.server_address[1]}/index.html?lang={language}"

    with tempfile.TemporaryDirectory(prefix="velmora-orca-page-") as folder:
        orca = Orca(folder)
        walk = Walk(orca)
        browser = None
        try:
            if not orca.started():
                return 1
            # The page as an app window, as a school's shortcut opens it; no offer to translate.
            browser = subprocess.Popen(
                ["chromium", "--no-sandbox", "--force-renderer-accessibility", "--no-first-run",
                 "--no-default-browser-check", "--disable-features=Translate", "--disable-gpu",
                 "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
                 f"--user-data-dir={os.path.join(folder, 'profile')}", "--window-size=1280,1000",
                 f"--app={address}"],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            step = walk.step
            # Loading the program can take a while on a busy machine.
            heard = orca.wait_for("X entry 2.", 120)
            walk.transcript.append((None, heard or ["(nothing)"], "the page opens in the X box"))
            walk.report("the page opens with the keyboard in the X box", bool(heard),
                        "Orca did not say 'X entry 2.'")
            step("Tab", said["go"], "Tab goes to GO")
            step("space", said["page"], "GO shows the first page; the message line is spoken")
            step("shift+F10", said["menu"], "Shift+F10 opens the table's menu on its first item")
            step("Down", said["next"], "Down goes to the menu's next item")
            step("Escape", said["go"], "Esc goes back to GO")
            step("ctrl+f", said["find"], "Ctrl+F opens Find side in its number box")
            step("6", said["six"], "6 typed is answered", prefix=True)
            step("5", said["found"], "65 is answered with its triples", prefix=True)
            step("Escape", said["go"], "Esc closes Find side, back on GO")
            step("shift+F10", said["menu"], "Shift+F10 opens the table's menu again")
            step("Down", said["next"], "Down: its second item")
            step("Down", said["previous"], "Down: its third")
            step("Down", said["triangle"], "Down: its fourth, Show triangle")
            heard = step("Return", "(x, y) = (2, 1): ", "Enter shows the Triangle: its working's "
                         "first line is read", prefix=True)
            walk.report("the line once, and nothing called clickable",
                        sum(line.startswith("(x, y)") for line in heard) == 1 and
                        not any("clickable" in line for line in heard), repr(heard))
            step("Down", "a = x² − y² = 2² − 1² = 4 − 1 = 3.", "Down reads the next line")
            step("Tab", said["copy"], "Tab goes on to Copy, as in the window")
            step("Escape", said["triangle"], "Esc closes it, back where the Triangle was opened")
            step("Escape", said["go"], "Esc closes the menu, back on GO")
            # The Tree, a window the page reads as the desktop describes it: its boxes, its
            # drawing said with what it shows, which takes the arrows (Orca hands them over), and
            # each move said by the window's notice.
            step("shift+F10", said["menu"], "Shift+F10 opens the table's menu again")
            for item in ("next", "previous", "triangle", "plot", "tree"):
                step("Down", said[item], "Down to Tree")
            step("Return", said["tree heading"], "Enter opens the Tree, read from its heading")
            for spoken, what in (("X: entry 2 selected.", "Tab to its X box"),
                                 ("Y: entry 1 selected.", "Tab to its Y box"),
                                 (said["show"], "Tab to Show"),
                                 (said["triple box"], "Tab to its box for a triple")):
                step("Tab", spoken, what)
            step("Tab", said["drawing"], "Tab to its drawing: the shown triple and its children",
                 prefix=True)
            step("Right", said["child"], "Right chooses the child by B, and it is said")
            heard = step("Return", said["shown"], "Enter shows it, with its parent", prefix=True)
            walk.report("the move said once, not the whole description again",
                        sum(line.startswith(said["shown"].split(":")[0]) for line in heard) == 1,
                        repr(heard))
            step("Escape", said["tree"], "Esc closes the Tree, back where it was opened")
            step("Escape", said["go"], "Esc closes the menu, back on GO")
        finally:
            orca.close(browser)
            server.shutdown()

    return walk.finish(f"The lesson in the page with Orca ({language})",
                       "tests/web/orca_page_walk.py", KEY_NAMES,
                       sys.argv[3] if len(sys.argv) > 3 else None)


if __name__ == "__main__":
    sys.exit(main())
