"""Checks that the folders of src/ depend one way only: every #include "x/..."
of a file in src/<layer>/ names its own folder or one of the libraries that
its layer links in cmake/TideLibraries.cmake, directly or through them. The
programs' mains (src/programs/) stand above every layer. The station layer,
the catalogue, the engine and the station service link neither the console nor
curses, directly or through another layer, so that a program of them alone
needs no terminal.
Usage: check_layers.py SOURCE_DIR. Prints each back edge; exit 1 if any."""

import pathlib
import re
import sys


CONSOLE_FREE = ("station", "catalogue", "engine", "station_service")


def layer_words(cmake_text):
    """{folder: every word it links}, from the tide_layer() lines and any
    target_link_libraries() of a layer's library."""
    words, folders = {}, {}
    for match in re.finditer(r"^tide_layer\((\S+)\s+([a-z_]+)([^)]*)\)", cmake_text, re.M):
        library, folder, rest = match.groups()
        folders[library] = folder
        words[folder] = rest.split()
    for match in re.finditer(r"^\s*target_link_libraries\((\S+)([^)]*)\)", cmake_text, re.M):
        library, rest = match.groups()
        if library in folders:
            words[folders[library]] += [w for w in rest.split() if w not in ("PUBLIC", "PRIVATE", "INTERFACE")]
    return words


def layer_links(words):
    """{folder: set of folders it links}."""
    return {
        folder: {w[len("tide_"):] for w in linked if w.startswith("tide_") and "::" not in w}
        for folder, linked in words.items()
    }


def console_links(words, links):
    """A line for each of CONSOLE_FREE that links the console or curses."""
    found = []
    for folder in CONSOLE_FREE:
        reached = below(links, folder) | {folder}
        if "console" in reached:
            found.append(f"layer {folder} links the console")
        for other in sorted(reached):
            for word in words.get(other, ()):
                if "curses" in word.lower():
                    found.append(f"layer {folder} links curses ({word} of {other})")
    return found


def below(links, folder):
    """Every folder that `folder` reaches through its links."""
    seen, todo = set(), list(links.get(folder, ()))
    while todo:
        other = todo.pop()
        if other not in seen:
            seen.add(other)
            todo.extend(links.get(other, ()))
    return seen


def main():
    source = pathlib.Path(sys.argv[1])
    words = layer_words((source / "cmake" / "TideLibraries.cmake").read_text())
    links = layer_links(words)
    if not links:
        print("no tide_layer() lines in cmake/TideLibraries.cmake")
        return 1
    edges = 0
    for line in console_links(words, links):
        print(line)
        edges += 1
    for path in sorted((source / "src").glob("*/*.[ch]pp")):
        folder = path.parent.name
        if folder == "programs":
            continue  # the mains sit on top of every layer
        if folder not in links:
            print(f"{path.relative_to(source)}: folder {folder} is no layer")
            edges += 1
            continue
        allowed = below(links, folder) | {folder}
        if folder in below(links, folder):
            print(f"layer {folder} links itself through a cycle")
            edges += 1
        for number, line in enumerate(path.read_text().splitlines(), 1):
            match = re.match(r'\s*#\s*include\s+"([a-z_]+)/', line)
            if match and match.group(1) not in allowed:
                print(f"{path.relative_to(source)}:{number}: {folder} includes {match.group(1)}")
                edges += 1
    return 1 if edges else 0


if __name__ == "__main__":
    sys.exit(main())
