"""What the end-to-end tests of the programs' modules share: where a build
keeps the modules beside its programs, and what an ELF file needs."""

import subprocess

# The modules' folder beside a program in a build folder (as below PREFIX
# for an installed one).
MODULE_FOLDER = ("lib", "tidepred", "modules")


def needed_libraries(path):
    """The shared libraries the ELF file at `path` names as needed."""
    dynamic = subprocess.run(["readelf", "--dynamic", "--wide", path], stdout=subprocess.PIPE,
                             check=True, text=True).stdout
    return [line.split("[", 1)[1].rstrip("]") for line in dynamic.splitlines()
            if "(NEEDED)" in line]
