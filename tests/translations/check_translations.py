"""Checks the translation files: each is what lupdate makes of the sources (no text missing, none
left over), and lrelease finds every text finished and translated.

Usage: check_translations.py --lupdate L --lrelease R --sources LIST --options "OPTS" FILE.ts...
"""

import argparse
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--lrelease", required=True)
    parser.add_argument("--sources", required=True)
    parser.add_argument("--options", required=True)
    parser.add_argument("files", nargs="+")
    arguments = parser.parse_args()
    options = arguments.options.split(";")

    problems = []
    with tempfile.TemporaryDirectory() as work:
        for file in map(pathlib.Path, arguments.files):
            copy = pathlib.Path(work) / file.name
            shutil.copyfile(file, copy)
            subprocess.run([arguments.lupdate, *options, "@" + arguments.sources, "-ts", str(copy)],
                           check=True, capture_output=True)
            if copy.read_bytes() != file.read_bytes():
                problems.append(f"{file.name}: not current with the sources (run the target "
                                "update_translations and translate what it adds)")
            released = subprocess.run(
                [arguments.lrelease, str(file), "-qm", str(copy.with_suffix(".qm"))],
                check=True, capture_output=True, text=True).stdout
            finished = re.search(r"\((\d+) finished and (\d+) unfinished\)", released)
            if not finished or finished.group(2) != "0":
                problems.append(f"{file.name}: unfinished texts: {released.strip()}")
            if "untranslated" in released:
                problems.append(f"{file.name}: untranslated texts: {released.strip()}")
            for kind in ("vanished", "obsolete"):
                if f'type="{kind}"' in file.read_text(encoding="utf-8"):
                    problems.append(f"{file.name}: {kind} entries left in")
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
