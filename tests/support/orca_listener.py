"""Orca itself, listening on the test's accessibility bus (run under
tests/support/on_accessibility_bus.sh): Debian's Orca with its default settings, a window manager
that takes no keys, no voice (there is no sound card), and Orca's debug log, which holds every
utterance, read as it comes."""

import os
import pty
import re
import subprocess
import threading
import time

# A line of Orca's log that holds an utterance: SPEECH OUTPUT: 'GO push button.'{'established'...
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*[\[{]")


def plain(text):
    """An utterance with its runs of blanks as one: Orca's log keeps the text's own."""
    return " ".join(text.split())


class Orca:
    """Orca running on the bus, and what it has said so far."""

    def __init__(self, folder):
        home = os.path.join(folder, "home")
        os.makedirs(home)
        # No voice: there is no sound card, and Orca's log holds every utterance whether or not
        # one speaks it. Orca would start Speech Dispatcher itself and at times wait on the
        # server it started for ever; a start command that fails at once leaves it without
        # speech, at once, every time.
        environment = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=folder, LANG="C.UTF-8",
                           LANGUAGE="", SPEECHD_CMD="/bin/false")
        for flag in ("IsEnabled", "ScreenReaderEnabled"):
            subprocess.run(["dbus-send", "--session", "--dest=org.a11y.Bus", "/org/a11y/bus",
                            "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                            f"string:{flag}", "variant:boolean:true"], check=True)
        self.manager = subprocess.Popen(["matchbox-window-manager", "-use_titlebar", "no"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Orca writes its debug log through a buffer of 8 KiB, except to a terminal, which it
        # writes a line at a time: the log goes to a terminal of the walk's own, read as it
        # comes.
        terminal, orca_side = pty.openpty()
        self.process = subprocess.Popen(["orca", "--debug-file=/dev/stdout"], env=environment,
                                        stdout=orca_side, stderr=subprocess.DEVNULL)
        os.close(orca_side)
        self.lines = []
        self.lock = threading.Lock()
        threading.Thread(target=self.read, args=(terminal,), daemon=True).start()
        self.heard = 0

    def read(self, terminal):
        rest = b""
        while True:
            try:
                chunk = os.read(terminal, 65536)
            except OSError:  # Orca has gone
                return
            if not chunk:
                return
            *whole, rest = (rest + chunk).split(b"\n")
            with self.lock:
                self.lines.extend(line.decode("utf-8", "replace").rstrip("\r") for line in whole)

    def utterances(self):
        with self.lock:
            return [plain(found.group(1)) for line in self.lines
                    if (found := SPEECH.search(line))]

    def wait_for(self, wanted, seconds=30, prefix=False, times=1, ending=False):
        """What Orca says from the last wait on, once it has said wanted (or, with prefix, an
        utterance that starts with it; with ending, one that ends with it), that many times;
        None if it does not within the time."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            said = self.utterances()[self.heard:]
            found = [index for index, line in enumerate(said)
                     if line == plain(wanted) or (prefix and line.startswith(plain(wanted))) or
                     (ending and line.endswith(plain(wanted)))]
            if len(found) >= times:
                heard = said[:found[times - 1] + 1]
                self.heard += len(heard)
                return heard
            time.sleep(0.1)
        return None

    def started(self):
        """Whether Orca says it is on within a minute; if not, says so with the end of its log."""
        if self.wait_for("Screen reader on.", 60) is not None:
            return True
        print("FAILED: Orca did not start; the end of its log:", flush=True)
        print(self.log_end(), flush=True)
        return False

    def asked_for_language(self, tag):
        """Whether Orca has asked its speech for a voice in this language (its log says so)."""
        with self.lock:
            return any(f"language='{tag}'" in line for line in self.lines)

    def log_end(self, lines=40):
        with self.lock:
            return "\n".join(self.lines[-lines:])

    def close(self, program=None):
        """Ends the program it listened to (a browser), if any, then Orca itself."""
        if program is not None:
            program.terminate()
            program.wait(timeout=20)
        # The whole debug log, for a walk that went wrong: where VELMORA_ORCA_LOG says.
        if os.environ.get("VELMORA_ORCA_LOG"):
            with self.lock, open(os.environ["VELMORA_ORCA_LOG"], "w", encoding="utf-8") as log:
                log.write("\n".join(self.lines) + "\n")
        for process in (self.process, self.manager):
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()  # Orca may not leave when asked
                process.wait()


class Walk:
    """Keys sent as a pupil types them, to whatever has the focus, each followed by what Orca must
    say; what it said at each, for a transcript."""

    def __init__(self, orca):
        self.orca = orca
        self.transcript = []  # (key, what Orca said, what the pupil does)
        self.problems = []

    def step(self, key, wanted, what, prefix=False, times=1, ending=False):
        """Presses key (or keys held and pressed in turn, as xdotool spells them) and waits until
        Orca has said wanted (or, with prefix, what starts with it; with ending, what ends with
        it), that many times; what it said till then."""
        if key:
            subprocess.run(["xdotool"] + (key.split() if " " in key else ["key", key]),
                           check=True)
        heard = self.orca.wait_for(wanted, prefix=prefix, times=times, ending=ending)
        self.transcript.append((key, heard or ["(nothing)"], what))
        self.report(what, bool(heard), "" if heard else "Orca did not say " + repr(wanted))
        return heard or []

    def report(self, what, passed, detail=""):
        print(f"{'ok' if passed else 'FAILED'}: {what}{'' if passed else ': ' + detail}",
              flush=True)
        if not passed:
            self.problems.append(what)

    def finish(self, title, made_by, key_names, markdown_path=None):
        """Prints the transcript (and writes it as a Markdown table) and the outcome; the exit
        status."""
        print("transcript:")
        for key, heard, _ in self.transcript:
            print(f"  {key or '(no key)'}: {' | '.join(heard)}")
        if markdown_path:
            with open(markdown_path, "w", encoding="utf-8") as markdown:
                markdown.write(f"# {title}\n\nMade by `{made_by}`: each key as xdotool sends it,"
                               " and what Orca 43 said, from its own log.\n\n"
                               "| Key | What the pupil does | What Orca says |\n|---|---|---|\n")
                for key, heard, what in self.transcript:
                    said = " ".join(f"«{line}»" for line in heard).replace("|", "\\|")
                    pressed = f"`{key_names.get(key, key)}`" if key else ""
                    markdown.write(f"| {pressed} | {what} | {said} |\n")
        print(f"{len(self.problems)} problem(s)" if self.problems else "Orca heard the whole walk",
              flush=True)
        return 1 if self.problems else 0
