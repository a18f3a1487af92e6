"""Writes the page's own texts, those of the translations' context "Page", as a script.

The loading line and the bar are shown before the program runs, so Qt's translations cannot
reach them: page.js looks them up in PAGE_TEXTS, which this makes from the translation files
(velmora_LL.ts), the same files the program's own texts come from.

Usage: page_texts.py OUTPUT.js velmora_de.ts velmora_fr.ts ...
"""
import json
import pathlib
import sys
import xml.etree.ElementTree as ElementTree


def page_texts(ts_file):
    """The finished translations of the page's texts in one file, by their English text."""
    texts = {}
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        if context.findtext("name") != "Page":
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation.get("type") is None and translation.text:
                texts[message.findtext("source")] = translation.text
    return texts


def main(output, ts_files):
    languages = {}
    for ts_file in ts_files:
        language = pathlib.Path(ts_file).stem.removeprefix("velmora_")
        languages[language] = page_texts(ts_file)
    script = ("// The page's own texts in each language, made by page_texts.py from the "
              "translations.\n\"use strict\";\n\nconst PAGE_TEXTS = " +
              json.dumps(languages, ensure_ascii=False, indent=1, sort_keys=True) + ";\n")
    pathlib.Path(output).write_text(script, encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
