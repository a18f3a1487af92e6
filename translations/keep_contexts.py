"""Keeps only the named contexts of a translation file: Qt's own translations hold the texts of
every Qt module, of which a program built with Qt statically shows a few.

Usage: keep_contexts.py IN.ts OUT.ts CONTEXT...
"""

import sys
import xml.etree.ElementTree as ElementTree


def main() -> int:
    source, target, *kept = sys.argv[1:]
    tree = ElementTree.parse(source)
    root = tree.getroot()
    for context in list(root.findall("context")):
        if context.findtext("name") not in kept:
            root.remove(context)
    tree.write(target, encoding="utf-8", xml_declaration=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
