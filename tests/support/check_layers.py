"""Checks that the folders of src/ depend one way only: every #include "x/..."
of a file in src/<layer>/ names its own folder or one of the libraries that
its layer links in cmake/TideLibraries.cmake, directly or through them. The
programs' mains (src/programs/) stand above every layer.
Usage: check_layers.py SOURCE_DIR. Prints each back edge; exit 1 if any."""

import pathlib
import re
import sys


def layer_links(cmake_text):
    """{folder: set of folders it links}, from the tide_layer() lines."""
    links = {}
    for match in re.finditer(r"^tide_layer\((\S+)\s+([a-z_]+)([^)]*)\)", cmake_text, re.M):
        _, folder, rest = match.groups()
        links[folder] = {
            name[len("tide_"):] for name in rest.split() if name.startswith("tide_")
        }
    return links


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
    links = layer_links((source / "cmake" / "TideLibraries.cmake").read_text())
    if not links:
        print("no tide_layer() lines in cmake/TideLibraries.cmake")
        return 1
    edges = 0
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
