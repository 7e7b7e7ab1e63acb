"""The game as a screen reader finds it over AT-SPI: the menu's and the game
screen's trees, their roles, names and focus, a press action, and the status
text that a keyboard move changes. Arguments: the program's pid, its window."""
import subprocess
import sys
import time

import pyatspi

pid = int(sys.argv[1])
window = sys.argv[2]

MENU = ["Play game", "Play level", "Load game", "Update", "Records", "Quit", "Puzzle of the day"]
TOOLBAR = [
    "Leave this game (Ctrl+Q or Esc)", "Show the help screen (F1)", "Display game options (O)",
    "Pause the game (P)", "Undo (Ctrl+Z)", "Redo (Ctrl+Shift+Z or Ctrl+Y)", "Hint (H)",
    "Show the solution (S)", "Toggle muting of sound effects (M)",
    "Restart the level from its scrambled start (R)",
]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def key(name):
    subprocess.run(["xdotool", "key", "--window", window, name], check=True)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def tree():
    """Every object below the application as (depth, role, name, focused), read afresh."""
    app = application()
    if app is None:
        return []
    app.clear_cache()
    out = []

    def walk(node, depth):
        focused = node.getState().contains(pyatspi.STATE_FOCUSED)
        out.append((depth, node.getRoleName(), node.name, focused, node))
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                walk(child, depth + 1)

    walk(app, 0)
    return out


def show(nodes, title):
    print("--- " + title)
    for depth, role, name, focused, _ in nodes:
        print("  " * depth + "%s '%s'%s" % (role, name, " [focused]" if focused else ""))


def wait_for(what, test, seconds=30):
    """Reads the tree until test(nodes) holds; fails with what, showing the last tree."""
    nodes = []
    for _ in range(int(seconds / 0.25)):
        try:
            nodes = tree()
            if test(nodes):
                return nodes
        except Exception as error:  # an object may go while it is read
            print("(read again: %s)" % error)
        time.sleep(0.25)
    show(nodes, "the last tree read")
    fail(what)


def named(nodes, role, name):
    return [n for n in nodes if n[1] == role and n[2] == name]


def buttons(nodes):
    return [n[2] for n in nodes if n[1] == "push button"]


def focused_names(nodes):
    return [n[2] for n in nodes if n[3] and n[1] != "frame" and n[1] != "application"]


def text_starting(nodes, prefix):
    found = [n[2] for n in nodes if n[1] == "label" and n[2].startswith(prefix)]
    return found[0] if found else None


# The menu: its push buttons with their names, the first one focused.
menu = wait_for("no menu of named push buttons with the first focused",
                lambda n: buttons(n) == MENU and focused_names(n) == ["Play game"], 60)
frames = [n for n in menu if n[1] == "frame"]
if len(frames) != 1 or frames[0][2] != "zelvo v1.0":
    fail("the window is not one frame named zelvo v1.0")
show(menu, "the menu")
# Tab moves the focus, and the reader is told.
key("Tab")
wait_for("Tab did not move the focus to Play level",
         lambda n: focused_names(n) == ["Play level"])

# PLAY GAME's press action starts the game.
play = named(tree(), "push button", "Play game")[0][4]
action = play.queryAction()
if action.nActions < 1 or action.getName(0) != "Press":
    fail("Play game has no press action")
action.doAction(0)
game = wait_for("no game screen: toolbar buttons named by their tooltips and the status",
                lambda n: sorted(buttons(n)) == sorted(TOOLBAR) and
                text_starting(n, "Level name: ") is not None and
                text_starting(n, "Moves: ") == "Moves: 0")
if named(game, "push button", "Play game"):
    fail("the menu's buttons are still listed on the game screen")
wait_for("the start was not announced",
         lambda n: any(x[2] == "Click the board or press Return to start the level."
                       for x in n if x[1] == "notification"))
key("Return")
wait_for("the notice stayed after the start",
         lambda n: not [x for x in n if x[1] == "notification"])

# The board takes the focus with the cursor and names its cell.
key("Down")
game = wait_for("the cursor's cell was not told",
                lambda n: [x[2] for x in n if x[1] == "image" and x[3]] and
                [x[2] for x in n if x[1] == "image"][0].startswith("Board: Row "))
show(game, "the game screen")

# A keyboard move: take the tile, light a line (right, else left), make it.
# Return either makes the move or, with no line lit, puts the tile back; the
# bus shows which, however long the program takes.
def taken(nodes):
    return any(x[2].startswith("Board, taken: ") for x in nodes if x[1] == "image")


for direction in ("Right", "Left"):
    key("space")
    wait_for("the taken tile was not told", taken)
    key(direction)
    key("Return")
    nodes = wait_for("Return neither made a move nor put the tile back",
                     lambda n: text_starting(n, "Moves: ") != "Moves: 0" or not taken(n))
    if text_starting(nodes, "Moves: ") != "Moves: 0":
        break
moves = wait_for("no move", lambda n: text_starting(n, "Moves: ") not in (None, "Moves: 0"))
print("a keyboard move: " + text_starting(moves, "Moves: "))
print("PASS")
