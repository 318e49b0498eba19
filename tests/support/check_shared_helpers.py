"""Checks that the helpers of src/core/ are written once: no file of src/ or
tools/ outside src/core/ defines its own IsDigit, IsLeapYear, SkipDigits, Squared,
IsSlack or IsMaximum (of an event kind), nor its own MetresPerFoot or foot of
0.3048 m, and the command line (src/cli/) reads numbers only through the number
scanner of core/number_scan.hpp, with no from_chars or strto* of its own.
Usage: check_shared_helpers.py SOURCE_DIR. Prints each finding; exit 1 if any."""

import pathlib
import re
import sys

CORE_HELPER = re.compile(r"^\s*(?:static\s+|inline\s+|constexpr\s+)*(?:bool|double)\s+"
                         r"(IsDigit|IsLeapYear|SkipDigits|Squared|IsSlack|IsMaximum)\s*\(", re.M)
# The foot is written once, as MetresPerFoot in core/metres_per_foot.hpp.
FOOT = re.compile(r"\bMetresPerFoot\s*=|(?<![\w.])0\.3048(?!\d)")
FOOT_DEFINITION = re.compile(r"\bMetresPerFoot\s*=\s*0\.3048(?!\d)")
FOOT_HOME = pathlib.Path("src/core/metres_per_foot.hpp")
OWN_NUMBER_READER = re.compile(r"\b(?:std::)?(from_chars|strto[dfl]|strtoul?l?|sto[dfil]l?)\s*\(")


def sources(root, folder):
    return sorted(p for p in (root / folder).rglob("*") if p.suffix in (".cpp", ".hpp"))


def findings(root):
    for folder in ("src", "tools"):
        for path in sources(root, folder):
            text = path.read_text(encoding="utf-8")
            own = FOOT_DEFINITION.sub("", text, 1) if path.relative_to(root) == FOOT_HOME else text
            if FOOT.search(own):
                yield f"{path.relative_to(root)}: writes the foot in metres, which core has"
            if path.parent == root / "src" / "core":
                continue
            for match in CORE_HELPER.finditer(text):
                yield f"{path.relative_to(root)}: defines {match.group(1)}, which core has"
            if path.parent == root / "src" / "cli":
                for match in OWN_NUMBER_READER.finditer(text):
                    yield (f"{path.relative_to(root)}: reads a number with {match.group(1)}, "
                           "not with core's ScanNumber")


def main():
    root = pathlib.Path(sys.argv[1])
    found = list(findings(root))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
