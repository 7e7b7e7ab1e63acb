"""The menu's buttons as a screen reader reads them, in the language expected.
Arguments: the program's pid, the language (a code, or "pseudo"), the folder
of the .ts files. A language's names are its .ts file's translations; names
not translated yet are English there too."""
import sys
import time
import xml.etree.ElementTree as ET

import pyatspi

pid = int(sys.argv[1])
language = sys.argv[2]
ts_dir = sys.argv[3]

MENU = ["Play game", "Play level", "Load game", "Update", "Records", "Quit", "Puzzle of the day"]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def translated(source):
    if language == "pseudo":
        return None
    root = ET.parse("%s/zelvo_%s.ts" % (ts_dir, language)).getroot()
    for context in root.iter("context"):
        if context.findtext("name") != "MenuScreen":
            continue
        for message in context.iter("message"):
            if message.findtext("source") == source:
                translation = message.find("translation")
                if translation.get("type") == "unfinished" or not translation.text:
                    return source
                return translation.text
    fail("%r is not in zelvo_%s.ts" % (source, language))


def names():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            app.clear_cache()
            found = []

            def walk(node):
                if node.getRoleName() == "push button":
                    found.append(node.name)
                for i in range(node.childCount):
                    child = node.getChildAtIndex(i)
                    if child is not None:
                        walk(child)

            walk(app)
            return found
    return []


def expected_names(shown):
    if language == "pseudo":
        return len(shown) == len(MENU) and all(
            name.startswith("[") and name.endswith("]") and name[1:].startswith(english)
            for name, english in zip(shown, MENU))
    return shown == [translated(name) for name in MENU]


shown = []
for _ in range(240):
    try:
        shown = names()
        if expected_names(shown):
            print("%s: %s" % (language, shown))
            sys.exit(0)
    except Exception as error:  # an object may go while it is read
        print("(read again: %s)" % error)
    time.sleep(0.25)
fail("the menu's buttons read %r" % shown)
