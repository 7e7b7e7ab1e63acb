#!/usr/bin/env python3
"""Flags text a player reads that never went through tr() or translate().

usage: check_unmarked.py SRC_DIR

A string literal given straight to a call that shows text (setText,
setToolTip, setWindowTitle, a message box, a screen reader's name, a label or
button made with its text ...) would stay English in every language.
Literals without a letter (numbers, punctuation) are left alone, and so are
the lines listed in ALLOWED, each with the reason it stays as it is.
"""
import re
import sys
from pathlib import Path

SHOWS_TEXT = (r"setText|setToolTip|setWindowTitle|setPlaceholderText|setAccessibleName|"
              r"setAccessibleDescription|setAccessibleText|setStatusTip|setWhatsThis|addItem|"
              r"addButton|addAction|setHorizontalHeaderLabels|messageBox|centredMessageBox|"
              r"notify|QLabel|QPushButton|QCheckBox|QGroupBox|QMessageBox")
# The call, then (after an owner argument at most) a bare or wrapped literal.
CALL = re.compile(r"\b(?:" + SHOWS_TEXT + r")\s*\(\s*(?:[\w&>.-]+\s*,\s*)?\{?\s*"
                  r"(?:QStringLiteral\(|QString\(|QString::fromLatin1\(|QString::fromUtf8\(|"
                  r"QLatin1String\()?\s*\"([^\"]*)\"")

# file name: the text that stays, and why.
ALLOWED = {
}


def main(src_dir):
    problems = []
    for path in sorted(Path(src_dir).rglob("*.cpp")) + sorted(Path(src_dir).rglob("*.h")):
        text = path.read_text(encoding="utf-8")
        # Calls may run over several lines: look at the text with lines joined.
        joined = re.sub(r"\s*\n\s*", " ", text)
        for match in CALL.finditer(joined):
            literal = match.group(1)
            if not re.search(r"[A-Za-z]", literal):
                continue
            if (path.name, literal) in ALLOWED:
                continue
            problems.append(f"{path.relative_to(src_dir)}: untranslated text {literal!r}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
