#!/usr/bin/env python3
"""A worksheet saved as a web page, heard through Orca itself: the program writes a sheet of
three rows with a left blank, a browser shows the file with its accessibility on, on the test's
own X server and accessibility bus (run under tests/support/on_accessibility_bus.sh), and Orca
with its default settings reads it; keys go in by xdotool to whatever has the focus, as a
keyboard sends them. In Chromium or Firefox ESR: Ctrl+Home to the sheet's heading, P through
its code, the name line (its blanks to write on not read out) and the instructions, T to the
table at its first column heading, Up to the formulas above it (read as mathematics: "equals",
"superscript 2"), Down back into the table; then the table's own keys (Alt+Shift and an arrow) along the first row
to the blank a cell, said with its column, and down the column. The walk goes by paragraphs (P) as a reader skims, so that a long line the
browser wraps is still one step.

Usage: orca_sheet_walk.py PROGRAM chromium|firefox [LANGUAGE [TRANSCRIPT.md]]
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from orca_listener import Orca, Walk  # noqa: E402

# The sheet's words, in English and in German (Orca's own words stay English).
SAID = {
    "en": {"title": "Primitive Pythagorean triples from x = 13, y = 4.",
           "code": "sheet code 13-4-1000-A-3.", "date": "Date:",
           "instructions": "in degrees rounded to two decimals or more.", "angle": "angle",
           "y": "Y", "a": "a"},
    "de": {"title": "Primitive pythagoreische Tripel ab x = 13, y = 4.",
           "code": "Blattcode 13-4-1000-A-3.", "date": "Datum:",
           "instructions": "gerundet auf zwei oder mehr Nachkommastellen.", "angle": "Winkel",
           "y": "Y", "a": "a"},
}

KEY_NAMES = {"ctrl+Home": "Ctrl+Home", "alt+shift+Down": "Alt+Shift+Down",
             "alt+shift+Right": "Alt+Shift+Right"}

# Firefox opens the file alone: no first-run pages, which would look for the network.
FIREFOX_SETTINGS = """user_pref("browser.aboutwelcome.enabled", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("startup.homepage_welcome_url", "");
user_pref("datareporting.policy.firstRunURL", "");
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.newtab.preload", false);
"""


def browser_command(browser, page, profile, language):
    if browser == "chromium":
        return ["chromium", "--no-sandbox", "--force-renderer-accessibility", "--no-first-run",
                "--no-default-browser-check", "--disable-features=Translate", "--disable-gpu",
                f"--accept-lang={language},en", f"--user-data-dir={profile}",
                "--window-size=1280,1000", f"file://{page}"]
    with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as settings:
        settings.write(FIREFOX_SETTINGS)
    return ["firefox-esr", "--no-remote", "--new-instance", "--profile", profile,
            f"file://{page}"]


def walk_the_sheet(walk, said):
    step = walk.step
    step("ctrl+Home", said["title"], "Ctrl+Home: the sheet's heading, its title")
    step("p", said["code"], "P (next paragraph): the sheet's code", ending=True)
    heard = step("p", said["date"], "P: the name line", ending=True)
    walk.report("its blanks to write on not read out", not any("_" in line for line in heard),
                repr(heard))
    step("p", said["instructions"], "P: the instructions", ending=True)
    heard = step("t", "column header.", "T (next table): the sheet's table, at its first heading",
                 ending=True)
    walk.report("the table named by the sheet's title, with its size",
                "table with 4 rows 6 columns" in heard, repr(heard))
    # The line above the table, read as a line is: as mathematics (a paragraph read whole by P
    # is its plain text to Orca 43). Four formulas, seven squares.
    heard = step("Up", "superscript 2.", "Up: the formulas above it", times=7)
    walk.report("read as mathematics", "equals." in heard and "minus." in heard, repr(heard))
    step("Down", "column header.", "Down: back in the table, its headings", times=6, ending=True)
    step("alt+shift+Down", "Row 2, column 1.", "Alt+Shift+Down: the first row's x")
    heard = step("alt+shift+Right", "Row 2, column 2.", "Alt+Shift+Right: its y, with its column")
    walk.report("said with its column's heading", heard[-3:-1] == [said["y"], "4."], repr(heard))
    heard = step("alt+shift+Right", "Row 2, column 3.", "Alt+Shift+Right: the a to fill in")
    walk.report("a blank cell under a", heard[-3:-1] == [said["a"], "blank"], repr(heard))
    heard = step("alt+shift+Down", "Row 3, column 3.", "Alt+Shift+Down: the next row's a")
    walk.report("blank too", heard[-2:-1] == ["blank"], repr(heard))


def main():
    program, browser = sys.argv[1], sys.argv[2]
    language = sys.argv[3] if len(sys.argv) > 3 else "en"
    with tempfile.TemporaryDirectory(prefix="velmora-orca-sheet-") as folder:
        page = os.path.join(folder, "sheet.html")
        subprocess.run([program, "--worksheet", "13,4", "--output", page, "--blank", "a",
                        "--rows", "3", "--sheet-version", "1000", "--language", language],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        profile = os.path.join(folder, "profile")
        os.makedirs(profile)
        orca = Orca(folder)
        walk = Walk(orca)
        shown = None
        try:
            if not orca.started():
                return 1
            shown = subprocess.Popen(browser_command(browser, page, profile, language),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            # Orca tells what the page holds once it has loaded it (and then reads it all,
            # which the first key stops).
            heard = orca.wait_for("Page has", 90, prefix=True)
            walk.transcript.append((None, heard or ["(nothing)"], "the sheet opens"))
            walk.report("the sheet opens: its section, its heading and its table",
                        bool(heard) and "1 heading" in heard[-1] and "1 table" in heard[-1],
                        f"Orca said {heard!r}")
            if heard:
                walk_the_sheet(walk, SAID[language])
        finally:
            orca.close(shown)

    return walk.finish(f"A worksheet as a web page in {browser.capitalize()}, with Orca "
                       f"({language})", "tests/documents/orca_sheet_walk.py", KEY_NAMES,
                       sys.argv[4] if len(sys.argv) > 4 else None)


if __name__ == "__main__":
    sys.exit(main())
