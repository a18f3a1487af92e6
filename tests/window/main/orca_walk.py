#!/usr/bin/env python3
"""A blind pupil's first steps in the window, heard through Orca itself: Debian's Orca with its
default settings, on the test's own X server and accessibility bus (run under
tests/support/on_accessibility_bus.sh), a window manager that takes no keys, no voice (there is
no sound card), and Orca's debug log, which holds every utterance. Keys go in by xdotool to
whatever has the focus, as a keyboard sends them; after each, the walk waits until Orca has said
what it must, and fails if it does not within the time.

The walk: the window opens in X; Tab to GO; Space shows the first page and Orca says the message
line with where the page starts; Orca's status bar command reads the message line; F6 into the
table, a row down and a cell right, Esc back to GO; Page Down twice, the next pages; the keypad's
Page Up (Orca's review of the screen) changes no page, and the main Page Up shows the page before;
the Triangle: a row down, the working a line down, Esc; Y, which says its number selected; reset; a
pair out of range corrected, and GO; Save page, its boxes named with their line, Esc; Find side
by Ctrl+F, 6 and 5 typed and what it finds said, Esc; Help by F1,
and About from it, read as it opens, Tab to its link, Esc twice; the table's menu by Shift+F10. Prints the transcript, a line a
key: the key and what Orca said; with a third argument, writes it to that file as a Markdown table
too (docs/orca-walk.md is made so).

Usage: orca_walk.py VELMORA [LANGUAGE [TRANSCRIPT.md]]
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from orca_listener import Orca, Walk  # noqa: E402

# What the window says, in English and in German (the program's language; Orca's own words stay
# English).
SAID = {
    "en": {"go": "GO push button.", "reset": "reset push button.", "menu": "Copy page.",
           "table": "Primitive Pythagorean triples.", "drawing": "Triangle drawing.",
           "status": "pause.... statusbar.",
           "row": "notification row 2 of 34: Right triangle with legs a = ",
           "working": "Working read only text.",
           "page": "notification pause.... Page from {}, {}: 34 triples.",
           "start": "notification press GO to start X is 2, Y is 1.",
           "corrected": "notification X,Y modified.....press GO X is 2, Y is 1.",
           "save": "Save page dialog", "blank": "Leave blank: {} check box not checked.",
           "about": "About Velmora dialog", "close": "Close push button.",
           "help": "Help dialog", "about button": "About Velmora... push button.",
           "help line": "GO shows the next page of primitive triples",
           "number": "Number: text", "six": "notification no primitive triple has a side of 6",
           "found": "notification 4 triples with a side of 65"},
    "de": {"go": "LOS push button.", "reset": "neu push button.", "menu": "Seite kopieren.",
           "table": "Primitive pythagoreische Tripel.", "drawing": "Zeichnung des Dreiecks.",
           "status": "Pause.... statusbar.",
           "row": "notification Zeile 2 von 34: Rechtwinkliges Dreieck mit Katheten a = ",
           "working": "Rechenweg read only text.",
           "page": "notification Pause.... Seite ab {}, {}: 34 Tripel.",
           "start": "notification Zum Starten LOS drücken X ist 2, Y ist 1.",
           "corrected": "notification X,Y geändert.....LOS drücken X ist 2, Y ist 1.",
           "save": "Seite speichern dialog", "blank": "Leer lassen: {} check box not checked.",
           "about": "Über Velmora dialog", "close": "Schließen push button.",
           "help": "Hilfe dialog", "about button": "Über Velmora... push button.",
           "help line": "LOS zeigt die nächste Seite primitiver Tripel",
           "number": "Zahl: text",
           "six": "notification kein primitives Tripel hat eine Seitenlänge von 6",
           "found": "notification 4 Tripel mit einer Seitenlänge von 65"},
}

# Orca's "read the status bar": its key (Insert) held, Enter on the keypad pressed twice.
READ_STATUS_BAR = "keydown Insert key --delay 100 KP_Enter KP_Enter keyup Insert"

# xdotool's names of keys as a keyboard's keys read.
KEY_NAMES = {READ_STATUS_BAR: "Insert+KP_Enter twice", "Next": "Page Down", "Prior": "Page Up",
             "space": "Space", "Escape": "Esc", "ctrl+t": "Ctrl+T", "shift+Tab": "Shift+Tab",
             "shift+F10": "Shift+F10", "ctrl+s": "Ctrl+S", "ctrl+f": "Ctrl+F"}


def main():
    program = sys.argv[1]
    language = sys.argv[2] if len(sys.argv) > 2 else "en"
    said = SAID[language]

    with tempfile.TemporaryDirectory(prefix="velmora-orca-") as folder:
        orca = Orca(folder)
        walk = Walk(orca)
        step = walk.step
        window = None
        try:
            if not orca.started():
                return 1
            window = subprocess.Popen([program, "--language", language],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

            step(None, "Velmora frame.", "the window opens and Orca names it")
            step(None, "X text.", "the keyboard starts in X")
            step("Tab", said["go"], "Tab goes to GO")
            step("space", said["page"].format(2, 1), "GO says the message line and the page")
            step(READ_STATUS_BAR, said["status"],
                 "Orca's status bar command reads the message line")
            # The table by keys: F6 puts the keyboard in it, on the first cell; Orca names the
            # table, its size and the row; Down says the next row, Right the next cell with its
            # heading; Esc goes back to GO.
            heard = step("F6", "table with 34 rows 6 columns", "F6 goes into the table")
            if heard:
                walk.report("the table is named", said["table"] in heard, repr(heard))
            step(None, "36.87.", "Orca reads the first row")
            step("Down", "22.62.", "Down reads the next row")
            step("Right", "Y column header 2.", "Right reads the next cell with its heading")
            step("Escape", said["go"], "Esc goes back to GO")
            step("Next", said["page"].format(13, 7), "Page Down says the next page")
            step("Next", said["page"].format(18, 14), "and the one after")
            # The keypad's Page Up is Orca's: it reviews a line of the screen and pages nothing,
            # so the main Page Up then shows the page before the third (its first triple is
            # (13, 8)), once.
            before = orca.heard
            subprocess.run(["xdotool", "key", "KP_Prior"], check=True)
            heard = step("Prior", said["page"].format(13, 8),
                         "the main Page Up shows the page before")
            pages = [line for line in orca.utterances()[before:orca.heard]
                     if line.startswith("notification")]
            walk.report("the keypad's Page Up is left to Orca", bool(heard) and len(pages) == 1,
                        repr(pages))
            # The Triangle by keys: Ctrl+T shows the page's first row, Down the next, said with
            # its triangle; Tab reaches the working, whose next line Down reads; Esc closes it.
            step("ctrl+t", said["drawing"], "Ctrl+T opens the Triangle on its drawing")
            step("Down", said["row"], "Down says the next row and its triangle", prefix=True)
            step("Tab", said["working"], "Tab reaches the working")
            step("Down", "a = x² − y² = ", "Down reads the working's next line", prefix=True)
            step("Escape", said["go"], "Esc closes the Triangle, the keyboard back on GO")
            step("Tab", said["reset"], "Tab goes to reset")
            # The boxes hold where the next page starts, (18, 14): Y, selected as Tab brings the
            # keyboard in, says its whole number selected, once, after its name.
            heard = step("Tab", "14 selected.", "a selected box says what it holds")
            selections = [line for line in heard if "selected" in line]
            if heard:
                walk.report("the selection is said once, after the box",
                            selections == ["14 selected."] and "Y text." in heard, repr(heard))
            # The box's text names the window's language, which Orca asks its speech for.
            walk.report("Orca is asked for a voice in the window's language",
                        orca.asked_for_language(language))
            step("shift+Tab", said["reset"], "Shift+Tab goes back to reset")
            step("space", said["start"], "reset says the message line and the pair")
            # Y gets 5, more than X: GO corrects the pair and says so.
            subprocess.run(["xdotool", "key", "Tab"], check=True)
            orca.wait_for("Y text.", 10)
            subprocess.run(["xdotool", "key", "ctrl+a", "5"], check=True)
            orca.wait_for("5", 10)
            subprocess.run(["xdotool", "key", "shift+Tab", "shift+Tab"], check=True)
            orca.wait_for(said["go"], 10)
            step("space", said["corrected"], "a pair corrected says so and the pair")
            step("space", said["page"].format(2, 1), "GO from the corrected pair")
            # Save page: its boxes named with their line's caption, the column alone saying
            # nothing; Esc closes it.
            heard = step("ctrl+s", said["blank"].format("x"),
                         "Ctrl+S opens Save page: the box to leave x blank")
            if heard:
                walk.report("the box is named", any(line.startswith(said["save"])
                                                    for line in heard), repr(heard))
            step("Tab", said["blank"].format("y"), "Tab: the box to leave y blank")
            step("Escape", said["go"], "Esc closes Save page, the keyboard back on GO")
            # Find side: what it finds said as the number is typed, digit by digit.
            step("ctrl+f", said["number"], "Ctrl+F opens Find side in its number box",
                 prefix=True)
            step("6", said["six"], "6 typed is answered", prefix=True)
            step("5", said["found"], "65 is answered with its triples", prefix=True)
            step("Escape", said["go"], "Esc closes Find side, the keyboard back on GO")
            # Help: read as it opens, the keyboard on Close; Shift+Tab to About, which opens
            # from it: its lines read as it opens, the name with the version, the keyboard on
            # Close; Tab reaches the link.
            heard = step("F1", said["close"], "F1 opens Help, the keyboard on Close")
            if heard:
                walk.report("Help is named as it opens",
                            any(line.startswith(said["help"]) for line in heard), repr(heard))
            step("Tab", said["help line"], "Tab goes to Help's lines, read from the first",
                 prefix=True)
            step("shift+Tab", said["close"], "Shift+Tab goes back to Close")
            step("shift+Tab", said["about button"], "Shift+Tab goes to About")
            heard = step("space", said["close"], "Space opens About, the keyboard on Close")
            if heard:
                walk.report("its lines are read, the name with the version",
                            any(line.startswith(said["about"]) and "Velmora, Version " in line
                                for line in heard),
                            repr(heard))
            step("Tab", "https://www.velmora.example/math link.", "Tab reaches the link")
            step("Escape", said["about button"], "Esc closes About, back in Help")
            step("Escape", said["go"], "Esc closes Help, the keyboard back on GO")
            # Last: keys sent while a menu takes the keyboard over would go past it.
            step("shift+F10", said["menu"], "the table's menu, opened by keys, says its first item")
        finally:
            orca.close(window)

    return walk.finish(f"The lesson with Orca ({language})", "tests/window/main/orca_walk.py",
                       KEY_NAMES, sys.argv[3] if len(sys.argv) > 3 else None)


if __name__ == "__main__":
    sys.exit(main())
