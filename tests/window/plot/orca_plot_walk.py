#!/usr/bin/env python3
"""A blind pupil walks through the Plot by ear, heard through Orca itself (Debian's Orca with its
default settings, on the test's own X server and accessibility bus, run under
tests/support/on_accessibility_bus.sh; Orca's debug log holds every utterance). Keys go in by
xdotool to whatever has the focus, as a keyboard sends them.

The walk: Ctrl+G opens the Plot on its drawing, read with what it shows; Alt and the bound's
letter go to the bound,
100 typed and Enter, which is said with its count; Tab back to the drawing; Right names the point
nearest the centre, said with its triple and pair; Left walks back along its family to the first,
and once more says there is nothing further; Up goes to the next family, N counts it in view,
Down comes back. Prints the transcript, a line a key: the key and what Orca said; with a third
argument, writes it to that file as a Markdown table too (docs/orca-plot-walk.md is made so).

Usage: orca_plot_walk.py VELMORA [LANGUAGE [TRANSCRIPT.md]]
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
    "en": {"drawing": "Picture of all primitive triples", "bound key": "alt+t",
           "bound": "Legs up to: 2000 spin button.",
           "counted": "notification 18 triples with both legs up to 100,",
           "point": "notification a = {}, b = {}, c = {} from X = {}, Y = {}: click or press Enter",
           "end": "notification No triple further that way from the family y = 3.",
           "count": "notification 3 triples of the family y = 4 in view.",
           "show all": "Show all push button.", "colour": "Colour by:",
           "multiples": "include multiples check box", "five": "five parabolas check box"},
    "de": {"drawing": "Bild aller primitiven Tripel", "bound key": "alt+i",
           "bound": "Katheten bis: 2000 spin button.",
           "counted": "notification 18 Tripel mit beiden Katheten bis 100,",
           "point": "notification a = {}, b = {}, c = {} aus X = {}, Y = {}: Klicken oder Enter",
           "end": "notification Kein weiteres Tripel in dieser Richtung ab der Familie y = 3.",
           "count": "notification 3 Tripel der Familie y = 4 sind zu sehen.",
           "show all": "Alle zeigen push button.", "colour": "Farbe nach:",
           "multiples": "mit Vielfachen check box", "five": "fünf Parabeln check box"},
}

KEY_NAMES = {"ctrl+g": "Ctrl+G", "alt+t": "Alt+T", "alt+i": "Alt+I", "key ctrl+a 1 0 0 Return": "Ctrl+A, 100, Enter",
             "n": "N"}


def main():
    program = sys.argv[1]
    language = sys.argv[2] if len(sys.argv) > 2 else "en"
    said = SAID[language]

    def point(a, b, c, x, y):
        return said["point"].format(a, b, c, x, y)

    with tempfile.TemporaryDirectory(prefix="velmora-orca-") as folder:
        orca = Orca(folder)
        walk = Walk(orca)
        step = walk.step
        window = None
        try:
            if not orca.started():
                return 1
            # Its settings of its own: the tones' switch as it comes, on.
            environment = dict(os.environ, XDG_CONFIG_HOME=folder)
            window = subprocess.Popen([program, "--language", language], env=environment,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            step(None, "Velmora frame.", "the window opens and Orca names it")
            step(None, "X text.", "the keyboard starts in X")
            step("ctrl+g", said["drawing"], "Ctrl+G opens the Plot on its drawing", prefix=True)
            step(said["bound key"], said["bound"], "its letter goes to the bound")
            step("key ctrl+a 1 0 0 Return", said["counted"],
                 "100 and Enter: the bound is said with its count", prefix=True)
            for spoken, what in ((said["show all"], "Tab to Show all"),
                                 (said["colour"], "Tab to the colour's choice"),
                                 (said["multiples"], "Tab to include multiples"),
                                 (said["five"], "Tab to five parabolas"),
                                 (said["drawing"], "Tab back to the drawing")):
                step("Tab", spoken, what, prefix=True)
            step("Right", point(55, 48, 73, 8, 3),
                 "Right names the point nearest the centre: its triple and pair", prefix=True)
            step("Left", point(7, 24, 25, 4, 3), "Left: the family's triple before it",
                 prefix=True)
            step("Left", said["end"], "Left again: nothing further, and it is said")
            step("Up", point(9, 40, 41, 5, 4), "Up: the next family, at the nearest a",
                 prefix=True)
            step("n", said["count"], "N counts the family in view")
            step("Down", point(7, 24, 25, 4, 3), "Down: back to the family below", prefix=True)
        finally:
            orca.close(window)

    return walk.finish(f"The Plot by ear with Orca ({language})",
                       "tests/window/plot/orca_plot_walk.py", KEY_NAMES,
                       sys.argv[3] if len(sys.argv) > 3 else None)


if __name__ == "__main__":
    sys.exit(main())
