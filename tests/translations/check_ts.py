#!/usr/bin/env python3
"""The checked-in .ts files against the sources.

usage: check_ts.py LUPDATE SRC_DIR TS_DIR

lupdate run over the sources into a copy of the .ts files finds the same
messages (context, text, comment, plural) as the checked-in files hold: a
string marked, changed or dropped in the sources without a new lupdate fails.
English, the source language, holds its plural forms only, and every one is
written. (check_translations.py sees that the other languages are finished.)
"""
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

def messages(path):
    """(context, source, comment) -> (numerus, [translations], finished)"""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("obsolete", "vanished"):
                continue
            numerus = message.get("numerus") == "yes"
            if numerus:
                texts = [form.text or "" for form in translation.iter("numerusform")]
            else:
                texts = [translation.text or ""] if translation is not None else [""]
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            found[key] = (numerus, texts, kind != "unfinished" and all(texts))
    return found


def main(lupdate, src_dir, ts_dir):
    ts_dir = Path(ts_dir)
    files = sorted(ts_dir.glob("zelvo_*.ts"))
    problems = []
    with tempfile.TemporaryDirectory() as fresh_dir:
        fresh = []
        for path in files:
            copy = Path(fresh_dir) / path.name
            shutil.copy(path, copy)
            fresh.append(copy)
        for copy in fresh:
            only_plurals = ["-pluralonly"] if copy.name == "zelvo_en.ts" else []
            subprocess.run([lupdate, "-silent", "-no-obsolete", *only_plurals, src_dir, "-ts",
                            str(copy)], check=True)
        for path, copy in zip(files, fresh):
            kept, made = messages(path), messages(copy)
            for key in sorted(made.keys() - kept.keys()):
                problems.append(f"{path.name}: not in the file (run lupdate): {key[0]}: {key[1]!r}")
            for key in sorted(kept.keys() - made.keys()):
                problems.append(f"{path.name}: no longer in the sources: {key[0]}: {key[1]!r}")
    english = ts_dir / "zelvo_en.ts"
    for (context, source, _), (numerus, texts, finished) in messages(english).items():
        if not finished:
            problems.append(f"{english.name}: {context}: {source!r}: the English forms are not written")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
