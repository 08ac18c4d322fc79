#!/usr/bin/env python3
"""Holds our includes and library links against the layer table.

Usage: tools/check_layers.py [ROOT]   (ROOT defaults to the checkout holding this script)

Reads tools/layers.txt, then every `#include "…"` of our C++ files and every
link between our own CMake targets, and fails naming file:line and the
folder → folder edge for each one the table does not allow. Also fails on
a file or target in a folder the table does not name, and on a table that
loops (a loop would make every folder on it see every other)."""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
CMAKE_CALL = re.compile(r"\b(gurnbox_module|add_library|add_executable|target_link_libraries)\s*\(([^)]*)\)", re.S)
CMAKE_KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE", "STATIC", "SHARED", "DEPS", "EXCLUDE"}
ANYTHING = "*"


def read_table(path):
    """{folder: set of folders it builds on directly}, in file order."""
    table = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            folder, colon, rest = line.partition(":")
            if not colon:
                sys.exit(f"{path}:{number}: expected 'folder: folders it builds on'")
            table[folder.strip()] = set(rest.split())
    for folder, below in table.items():
        for other in below - {ANYTHING}:
            if other not in table:
                sys.exit(f"{path}: {folder} builds on {other}, which has no line of its own")
    return table


def reachable(table):
    """{folder: every folder it may include}, following the table through."""
    seen = {}
    for start in table:
        found, todo = set(), list(table[start])
        while todo:
            folder = todo.pop()
            if folder in found:
                continue
            found.add(folder)
            todo.extend(table.get(folder, ()))
        seen[start] = found
    return seen


def owner(table, path):
    """The longest folder of the table holding `path` (a file or a folder), or None."""
    parts = path.split("/")
    for n in range(len(parts), 0, -1):
        folder = "/".join(parts[:n])
        if folder in table:
            return folder
    return None


def allowed(may, source, target):
    return source == target or ANYTHING in may[source] or target in may[source]


def top_folders(root):
    """The checkout's own top folders: not hidden, not a build tree."""
    return sorted(name for name in os.listdir(root)
                  if not name.startswith(".") and os.path.isdir(os.path.join(root, name))
                  and not os.path.exists(os.path.join(root, name, "CMakeCache.txt")))


def our_files(root, suffixes):
    for top in top_folders(root):
        for base, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(suffixes):
                    yield os.path.relpath(os.path.join(base, name), root).replace(os.sep, "/")


def include_problems(root, table, may):
    tops = set(top_folders(root)) | {folder.split("/")[0] for folder in table}
    for path in our_files(root, (".cpp", ".h")):
        source = owner(table, os.path.dirname(path))
        if source is None:
            yield f"{path}: folder not in tools/layers.txt"
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                included = match.group(1)
                # Only paths from the source root are ours; the rest are
                # generated files beside the source (Qt's .moc).
                if included.split("/")[0] not in tops:
                    continue
                target = owner(table, os.path.dirname(included))
                if target is None:
                    yield f"{path}:{number}: includes {included}, from a folder not in tools/layers.txt"
                elif not allowed(may, source, target):
                    yield f"{path}:{number}: {source} → {target} not allowed (#include \"{included}\")"


def link_problems(root, table, may):
    defined, links = {}, []
    for path in our_files(root, ("CMakeLists.txt",)):
        folder = owner(table, os.path.dirname(path))
        with open(os.path.join(root, path), encoding="utf-8") as f:
            text = re.sub(r"#[^\n]*", "", f.read())
        for match in CMAKE_CALL.finditer(text):
            kind, words = match.group(1), match.group(2).split()
            if not words:
                continue
            number = text.count("\n", 0, match.start()) + 1
            if kind == "target_link_libraries":
                links.append((path, number, words[0], words[1:]))
            else:
                defined[words[0]] = folder
                if kind == "gurnbox_module":
                    links.append((path, number, words[0], words[1:]))
    for path, number, target, words in links:
        source = defined.get(target)
        for library in words:
            if library in CMAKE_KEYWORDS or library not in defined or source is None:
                continue
            if not allowed(may, source, defined[library]):
                yield f"{path}:{number}: {target} links {library}: {source} → {defined[library]} not allowed"


def loops(table):
    may = reachable(table)
    return [f"tools/layers.txt: {folder} builds on itself through the table" for folder in table if folder in may[folder]]


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    table = read_table(os.path.join(root, "tools", "layers.txt"))
    may = reachable(table)
    problems = loops(table) + list(include_problems(root, table, may)) + list(link_problems(root, table, may))
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} edge(s) against the layers of tools/layers.txt", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
