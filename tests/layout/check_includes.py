#!/usr/bin/env python3
"""The shape of src/: every `#include "..."` between our own files.

Fails, naming the files, when
- headers include each other, directly or round a longer cycle;
- a file includes a folder its own folder may not know (the order below);
- a library in src/CMakeLists.txt links a folder its folder may not know;
- a file reaches a header it must never reach (the table below);
- a folder below the screen names a widget.

Usage: check_includes.py SRC_DIR
"""
import os
import re
import sys

# Each folder may include itself and the folders before it, except that the
# folders free of the screen know no platform. A new folder has to be placed.
ORDER = ["core", "platform", "puzzle", "play", "store", "session", "app", "dialogs",
         "game", "screens"]
FREE_OF_THE_SCREEN = {"core", "puzzle", "play", "store", "session"}

# Files that must not reach a header, however many includes away.
NEVER_REACHES = [
    (r"app/AppFrame\.(h|cpp)$", "app/GameApp.h"),
]

WIDGET_NAMES = re.compile(r"\b(QWidget|QDialog|QMessageBox|QApplication|QGuiApplication|"
                          r"QWindow|QPainter|QPixmap|QImage|QFont)\b")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
LIBRARY = re.compile(r"zelvo_library\(\s*zelvo_\w+\s+(\w+)([^)]*)\)")
LINK = re.compile(r"target_link_libraries\(\s*zelvo_(\w+)\s+\w+([^)]*)\)")


def folder_of(path):
    return path.split("/")[0] if "/" in path else None


def may_include(folder, target):
    if folder is None or folder == target:
        return True
    if folder not in ORDER or target not in ORDER:
        return False
    if folder in FREE_OF_THE_SCREEN and target not in FREE_OF_THE_SCREEN:
        return False
    return ORDER.index(target) < ORDER.index(folder)


def read_sources(src):
    texts = {}
    for root, _, names in os.walk(src):
        for name in names:
            if name.endswith((".h", ".cpp")):
                path = os.path.relpath(os.path.join(root, name), src)
                with open(os.path.join(src, path), encoding="utf-8", errors="replace") as f:
                    texts[path] = f.read()
    return texts


def include_graph(texts):
    graph = {}
    for path, text in texts.items():
        targets = []
        for name in INCLUDE.findall(text):
            beside = os.path.normpath(os.path.join(os.path.dirname(path), name))
            if name in texts:
                targets.append(name)
            elif beside in texts:
                targets.append(beside)
        graph[path] = targets
    return graph


def cycles(graph):
    """Strongly connected groups of more than one file, or a file including itself."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in graph[node]:
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1 or node in graph[node]:
                found.append(sorted(group))

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def reachable(graph, start):
    seen, todo = set(), list(graph[start])
    while todo:
        node = todo.pop()
        if node not in seen:
            seen.add(node)
            todo.extend(graph[node])
    return seen


def uncommented(text):
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.DOTALL)
    return re.sub(r"//[^\n]*", "", text)


def faults(src):
    texts = read_sources(src)
    graph = include_graph(texts)
    found = []
    for group in cycles(graph):
        found.append("include cycle: " + " -> ".join(group + group[:1]))
    for path in sorted(graph):
        folder = folder_of(path)
        if folder is not None and folder not in ORDER:
            found.append(f"{path}: folder '{folder}' has no place in the order")
            continue
        for target in graph[path]:
            if not may_include(folder, folder_of(target)):
                found.append(f"{path} includes {target}: {folder}/ may not know "
                             f"{folder_of(target)}/")
        for pattern, header in NEVER_REACHES:
            if re.search(pattern, path) and header in reachable(graph, path):
                found.append(f"{path} reaches {header}")
        if folder in FREE_OF_THE_SCREEN:
            for name in sorted(set(WIDGET_NAMES.findall(uncommented(texts[path])))):
                found.append(f"{path} names {name}: {folder}/ knows no widget")
    found.extend(link_faults(src))
    return found


def link_faults(src):
    """The libraries' link lines must keep to the same order as the includes."""
    try:
        with open(os.path.join(src, "CMakeLists.txt"), encoding="utf-8") as f:
            text = re.sub(r"#[^\n]*", "", f.read())
    except OSError:
        return []
    links = [(m.group(1), m.group(2)) for m in LIBRARY.finditer(text)]
    links += [(m.group(1), m.group(2)) for m in LINK.finditer(text)]
    found = []
    for folder, rest in links:
        if folder not in ORDER:
            continue
        for target in re.findall(r"\bzelvo_(\w+)", rest):
            if target in ORDER and not may_include(folder, target):
                found.append(f"src/CMakeLists.txt: zelvo_{folder} links zelvo_{target}")
    return found


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    found = faults(sys.argv[1])
    for line in found:
        print(line)
    print(f"{len(found)} fault(s)" if found else "the includes keep to the order")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
