#!/usr/bin/python3
"""Reads the program as a screen reader does, over the AT-SPI accessibility bus.

Usage: screen_reader_client.py PROGRAM [LANGUAGE]

With a LANGUAGE (de), the program is started with --language LANGUAGE and the client looks for
its controls and actions by their names in that language.

Starts PROGRAM, finds its window, its GO and reset buttons and its results table on the bus,
and, inside its own event loop, presses GO twice and reset once through the buttons' actions.
After each press it checks that a name-change event arrived for every table cell whose text
changed, and reads all 34 x 6 cell names against pages worked out here from Euclid's formula.
Then it presses GO once more and copies the page with the table's "Copy page" action, reading
the X clipboard with xclip, and opens the table's menu with its "show menu" action.
Then it types into the X box on the X server's keyboard, with xdotool, an Arabic-Indic three, a
fullwidth three and an ASCII five, and reads the box: only the five may have arrived. Last it
opens the Triangle window with the table's "Show triangle" action and reads its working.
Prints one line per step and exits 0 when every check passed.
"""

import math
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# What the client looks for, by the names a screen reader announces in each language it reads.
NAMES = {
    "en": {"GO": "GO", "reset": "reset", "Copy page": "Copy page",
           "Show triangle": "Show triangle", "About Velmora": "About Velmora",
           "Triangle": "Triangle", "Working": "Working",
           "why": "x > y, x \u2212 y = 1 is odd and gcd(2, 1) = 1, so the triple is primitive",
           "angle": "angle"},
    "de": {"GO": "LOS", "reset": "neu", "Copy page": "Seite kopieren",
           "Show triangle": "Dreieck zeigen", "About Velmora": "Über Velmora",
           "Triangle": "Dreieck", "Working": "Rechenweg",
           "why": "x > y, x \u2212 y = 1 ist ungerade und ggT(2, 1) = 1, also ist das Tripel "
                  "primitiv",
           "angle": "Winkel"},
}
LANGUAGE = sys.argv[2] if len(sys.argv) > 2 else "en"
WORDS = NAMES[LANGUAGE]

ROWS, COLUMNS = 34, 6
HEADER_CELLS = COLUMNS  # the cells' index in the table: the header row comes first
STEP_TIMEOUT_S = 20


def angle_text(a, b):
    text = f"{math.degrees(math.atan2(a, b)):.3f}".rstrip("0").rstrip(".")
    return text


def pages(count):
    """The first `count` pages from (2, 1), each a list of ROWS rows of COLUMNS texts."""
    found, x, y = [], 2, 1
    while len(found) < count * ROWS:
        a, b = x * x - y * y, 2 * x * y
        if math.gcd(a, b) == 1:
            found.append([str(x), str(y), str(a), str(b), str(x * x + y * y), angle_text(a, b)])
        y += 1
        if y == x:
            x, y = x + 1, 1
    return [found[i * ROWS:(i + 1) * ROWS] for i in range(count)]


def find(node, role, name=None):
    """The first descendant of node with the role (and name), depth first."""
    for child in node:
        if child is None:
            continue
        if child.getRole() == role and (name is None or child.name == name):
            return child
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def wait_until(check):
    """Polls check until it gives something, letting the bus's events in meanwhile."""
    deadline = time.monotonic() + STEP_TIMEOUT_S
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        found = check()
        if found:
            return found
        while context.pending():
            context.iteration(False)
        time.sleep(0.05)
    return None


def wait_for_application(name):
    # The desktop's list of applications is kept up to date by the bus's events, which arrive
    # only while the main context runs: a program that registers after the first look would
    # otherwise never be seen.
    def registered():
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == name and application.childCount:
                return application
        return None

    return wait_until(registered)


def press(button):
    actions = button.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    actions.doAction(names.index("Press") if "Press" in names else 0)


class Session:
    def __init__(self, window):
        self.table = find(window, pyatspi.ROLE_TABLE)
        self.go = find(window, pyatspi.ROLE_PUSH_BUTTON, WORDS["GO"])
        self.reset = find(window, pyatspi.ROLE_PUSH_BUTTON, WORDS["reset"])
        self.changed_cells = set()
        self.failures = []
        first, second = pages(2)
        blank = [[""] * COLUMNS for _ in range(ROWS)]
        self.steps = [("GO", self.go, first), ("GO", self.go, second),
                      ("reset", self.reset, blank)]
        self.shown = blank
        self.loop = GLib.MainLoop()

    def on_name_change(self, event):
        source = event.source
        if source is not None and source.getRole() == pyatspi.ROLE_TABLE_CELL:
            self.changed_cells.add(source.getIndexInParent() - HEADER_CELLS)

    def cell_names(self):
        cells = self.table.queryTable()
        return [[cells.getAccessibleAt(row, column).name for column in range(COLUMNS)]
                for row in range(ROWS)]

    def start_step(self):
        if not self.steps:
            self.loop.quit()
            return False
        label, button, expected = self.steps[0]
        self.changed_cells = set()
        self.expected_changes = {row * COLUMNS + column
                                 for row in range(ROWS) for column in range(COLUMNS)
                                 if self.shown[row][column] != expected[row][column]}
        self.step_started = time.monotonic()
        press(button)
        GLib.timeout_add(100, self.check_step)
        return False

    def check_step(self):
        label, button, expected = self.steps[0]
        waited = time.monotonic() - self.step_started
        if self.changed_cells != self.expected_changes and waited < STEP_TIMEOUT_S:
            return True  # keep listening
        names = self.cell_names()
        problems = []
        if self.changed_cells != self.expected_changes:
            problems.append(f"heard {len(self.changed_cells)} cell changes, "
                            f"expected {len(self.expected_changes)}")
        wrong = [(row + 1, column + 1) for row in range(ROWS) for column in range(COLUMNS)
                 if names[row][column] != expected[row][column]]
        if wrong:
            row, column = wrong[0]
            problems.append(f"{len(wrong)} cells read wrong, first row {row} column {column}: "
                            f"{names[row - 1][column - 1]!r}, expected "
                            f"{expected[row - 1][column - 1]!r}")
        print(f"{label}: {len(self.changed_cells)} cell changes heard, "
              f"{ROWS * COLUMNS - len(wrong)} of {ROWS * COLUMNS} cells read right"
              + ("" if not problems else " -- FAIL: " + "; ".join(problems)), flush=True)
        self.failures += problems
        self.shown = expected
        self.steps.pop(0)
        GLib.idle_add(self.start_step)
        return False


def typed_digits_problems(window):
    """Types other scripts' digits and an ASCII digit into the focused X box with xdotool, as a
    keyboard layout for those scripts would, and checks what the box took."""
    box = find(window, pyatspi.ROLE_TEXT, "X")
    before = box.queryText().getText(0, -1)
    x_window = subprocess.run(["xdotool", "search", "--name", "^Velmora$"], capture_output=True,
                              text=True).stdout.split()
    if not x_window:
        return ["the window was not found on the X server"]
    subprocess.run(["xdotool", "windowfocus", "--sync", x_window[0]], stderr=subprocess.DEVNULL)
    subprocess.run(["xdotool", "type", "--delay", "50", "\u0663\uff135"], check=True)
    deadline = time.monotonic() + STEP_TIMEOUT_S
    after = box.queryText().getText(0, -1)
    while after == before and time.monotonic() < deadline:
        time.sleep(0.1)
        after = box.queryText().getText(0, -1)
    time.sleep(0.5)  # any late character would arrive by now
    after = box.queryText().getText(0, -1)
    print(f"typing: the X box went from {before!r} to {after!r}", flush=True)
    if after != before + "5":
        return [f"typing gave {after!r}, expected {before + '5'!r}"]
    return []


def do_table_action(table, name):
    actions = table.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if name not in names:
        return [f"the table has no action {name!r}, only {names}"]
    actions.doAction(names.index(name))
    return []


def table_action_problems(application, session):
    """Copies a page and opens the table's menu through the table's actions on the bus."""
    first_page = pages(1)[0]
    press(session.go)
    if not wait_until(lambda: session.cell_names() == first_page):
        return ["GO did not show the first page"]
    problems = do_table_action(session.table, WORDS["Copy page"])
    expected = "\n".join(["X\tY\ta\tb\tc\tangle"] + ["\t".join(row) for row in first_page])

    def clipboard():
        text = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                              text=True, timeout=STEP_TIMEOUT_S).stdout
        return text if text.rstrip("\n") == expected else None

    copied = wait_until(clipboard)
    print(f"Copy page: the clipboard {'holds' if copied else 'lacks'} the page", flush=True)
    if not copied:
        problems.append("Copy page did not put the page on the clipboard")

    # A popup menu is not among the application's children: screen readers hear it appear.
    shown_menus = []

    def on_showing(event):
        source = event.source
        if event.detail1 == 1 and source is not None and source.getRole() in (
                pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_MENU):
            shown_menus.append(source)

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    problems += do_table_action(session.table, "ShowMenu")

    def open_menu():
        for menu in shown_menus:
            items = [menu.getChildAtIndex(i).name for i in range(menu.childCount)]
            if WORDS["Copy page"] in items:
                return items
        return None

    items = wait_until(open_menu)
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")
    print(f"show menu: {items}", flush=True)
    if not items or items[-1] != WORDS["About Velmora"]:
        problems.append(f"the table's menu showed {items}")
    subprocess.run(["xdotool", "key", "Escape"], check=False)
    return problems


def triangle_problems(application):
    """Opens the Triangle window with the table's "Show triangle" action and reads the shown
    working of the first row, (2, 1), as a screen reader reads a text: named Working, its text
    the working's lines."""
    table = find(application.getChildAtIndex(0), pyatspi.ROLE_TABLE)
    problems = do_table_action(table, WORDS["Show triangle"])
    expected_start = (f"(x, y) = (2, 1): {WORDS['why']}\na = x\u00b2 \u2212 y\u00b2 = 2\u00b2 "
                      "\u2212 1\u00b2 = 4 \u2212 1 = 3\n")

    def working():
        for index in range(application.childCount):
            window = application.getChildAtIndex(index)
            if window is None or window.name != WORDS["Triangle"]:
                continue
            stack = [window]
            while stack:
                node = stack.pop()
                # The working shown beside the drawing: each tab has one, the others hidden.
                if (node.getRole() == pyatspi.ROLE_TEXT and node.name == WORDS["Working"]
                        and node.getState().contains(pyatspi.STATE_SHOWING)):
                    text = node.queryText()
                    return text.getText(0, text.characterCount)
                stack.extend(child for child in node if child is not None)
        return None

    text = wait_until(working)
    print(f"Triangle window: working {'read' if text else 'not found'}", flush=True)
    expected_angle = f"{WORDS['angle']} = arctan(a / b) = arctan(3 / 4) = 36.87\u00b0"
    if not text or not text.startswith(expected_start) or expected_angle not in text:
        problems.append(f"the Triangle window's working read {text!r}")
    subprocess.run(["xdotool", "key", "Escape"], check=False)
    return problems


def main():
    language = ["--language", LANGUAGE] if LANGUAGE != "en" else []
    program = subprocess.Popen([sys.argv[1], *language])
    try:
        application = wait_for_application("velmora")
        if application is None:
            print("FAIL: the program did not appear on the accessibility bus")
            return 1
        window = application.getChildAtIndex(0)
        problems = []
        if window.getRoleName() != "frame":
            problems.append(f"the window's role is {window.getRoleName()!r}, not 'frame'")
        logo = find(window, pyatspi.ROLE_LINK)
        if logo is None or logo.queryAction().nActions < 1:
            problems.append("the logo is not a link with an action")
        session = Session(window)
        if None in (session.table, session.go, session.reset):
            print("FAIL: table, GO or reset not found")
            return 1
        print(f"window: {window.getRoleName()} {window.name!r}; logo: "
              f"{logo.getRoleName() if logo else None} {logo.name if logo else ''!r}", flush=True)
        pyatspi.Registry.registerEventListener(session.on_name_change,
                                               "object:property-change:accessible-name")
        GLib.idle_add(session.start_step)
        GLib.timeout_add_seconds(4 * STEP_TIMEOUT_S, session.loop.quit)
        session.loop.run()
        problems += session.failures
        problems += table_action_problems(application, session)
        problems += typed_digits_problems(window)
        problems += triangle_problems(application)
        if session.steps:
            problems.append(f"{len(session.steps)} steps did not run")
        for problem in problems:
            print("FAIL:", problem)
        print("screen reader checks:", "passed" if not problems else "FAILED")
        return 1 if problems else 0
    finally:
        program.terminate()
        program.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main())
