"""tidepred-print on the golden printer files: as text every line is the
golden line with the ESC/P codes taken out and code page 437 decoded (by
Python's own cp437 codec); as PDF a valid file with a page per form feed whose
text (pdftotext, from poppler-utils) holds the plot's date labels; condensed
lines hold more characters and emphasised ones are bold; failures are one
line with the right exit status; as the printer command of a session it
writes what its printer file would read as."""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

import tidescript as ts

PROGRAM = None  # tidepred; tidepred-print is built next to it
SOURCE_DIR = os.environ.get(
    "TIDE_SOURCE_DIR", os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
GOLDEN = sorted(glob.glob(os.path.join(SOURCE_DIR, "tests", "fixtures", "products", "*.prn")))
CODES = (b"\x1bt\x01", b"\x1bO")  # the sequences the program sends
DATE_LABEL = re.compile(r"^(\d\d/\d\d) ")


def tool():
    return os.path.join(os.path.dirname(PROGRAM), "tidepred-print")


def run(*args, data=None, env=None):
    return subprocess.run([tool(), *args], input=data, capture_output=True, timeout=120,
                          env={**os.environ, **(env or {})})


def expected_text(data):
    lines = data.split(b"\r\n")
    cleaned = []
    for line in lines:
        for code in CODES:
            line = line.replace(code, b"")
        cleaned.append(line.decode("cp437"))
    return "\n".join(cleaned)


def have(command):
    return shutil.which(command) is not None


class Text(unittest.TestCase):
    def test_every_golden_file_reads_as_its_lines_without_codes(self):
        self.assertGreater(len(GOLDEN), 10)
        for path in GOLDEN:
            with self.subTest(file=os.path.basename(path)):
                with open(path, "rb") as f:
                    data = f.read()
                result = run(path)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stderr, b"")
                text = result.stdout.decode("utf-8")
                self.assertEqual(text.split("\n"), expected_text(data).split("\n"))
                self.assertEqual(text.count("\f"), data.count(b"\x0c"))
                self.assertNotIn("\x1b", text)
                self.assertNotIn("\r", text)

    def test_standard_input_and_several_files_in_turn(self):
        first, second = GOLDEN[0], GOLDEN[1]
        with open(first, "rb") as f:
            data = f.read()
        piped = run(data=data)
        self.assertEqual(piped.stdout, run(first).stdout)
        both = run(first, second)
        self.assertEqual(both.stdout, run(first).stdout + run(second).stdout)


@unittest.skipUnless(ts.GRAPHICS_BUILT, "built without graphics")
@unittest.skipUnless(have("pdfinfo") and have("pdftotext") and have("pdffonts"),
                     "poppler-utils is not installed")
class Pdf(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="tide-print-")

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def pdf_of(self, source, *options):
        out = os.path.join(self.folder, "out.pdf")
        result = run("--pdf", out, *options, source) if isinstance(source, str) else \
            run("--pdf", out, *options, data=source)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(out, "rb") as f:
            self.assertTrue(f.read(5) == b"%PDF-")
        return out

    def pages(self, pdf):
        info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, timeout=60)
        self.assertEqual(info.returncode, 0, info.stderr)
        return int(re.search(r"^Pages:\s+(\d+)", info.stdout, re.M).group(1))

    def text(self, pdf, *options):
        return subprocess.run(["pdftotext", *options, pdf, "-"], capture_output=True,
                              text=True, timeout=60, check=True).stdout

    def test_a_page_per_form_feed(self):
        for path in GOLDEN:
            with self.subTest(file=os.path.basename(path)):
                with open(path, "rb") as f:
                    feeds = f.read().count(b"\x0c")
                self.assertEqual(self.pages(self.pdf_of(path)), feeds)

    def test_plots_carry_their_date_labels_and_headings(self):
        plots = [p for p in GOLDEN if os.path.basename(p).startswith("plot_")]
        self.assertEqual(len(plots), 3)
        for path in plots:
            with self.subTest(file=os.path.basename(path)):
                with open(path, "rb") as f:
                    lines = f.read().decode("cp437").split("\r\n")
                labels = [m.group(1) for m in map(DATE_LABEL.match, lines) if m]
                self.assertGreaterEqual(len(labels), 2)
                text = self.text(self.pdf_of(path), "-layout")
                for label in labels:
                    self.assertIn(label, text)
                self.assertIn("TIDE PREDICTION PROGRAM", text)
                self.assertIn("┌", text)  # the frame is drawn with the font's own glyphs

    def test_condensed_lines_hold_more_and_emphasised_text_is_bold(self):
        long = b"0123456789" * 13  # 130 characters: more than 80, fewer than 137
        normal = self.text(self.pdf_of(long + b"\r\n\x0c"), "-layout")
        self.assertNotIn(long.decode(), normal.replace(" ", ""))  # wrapped at 80
        condensed = self.text(self.pdf_of(b"\x0f" + long + b"\x12\r\n\x0c"), "-layout")
        self.assertIn(long.decode(), condensed)
        fonts = subprocess.run(["pdffonts", self.pdf_of(b"plain \x1bEbold\x1bF\r\n\x0c")],
                               capture_output=True, text=True, timeout=60).stdout
        self.assertIn("DejaVuSansMono-Bold", fonts)
        self.assertRegex(fonts, r"DejaVuSansMono\s")

    def test_pdf_to_standard_output_and_on_letter_paper(self):
        result = run("--pdf", "-", "--paper", "letter", GOLDEN[0])
        self.assertEqual(result.returncode, 0, result.stderr)
        out = os.path.join(self.folder, "piped.pdf")
        with open(out, "wb") as f:
            f.write(result.stdout)
        info = subprocess.run(["pdfinfo", out], capture_output=True, text=True, timeout=60).stdout
        self.assertIn("612 x 792 pts (letter)", info)

    def test_missing_font_is_one_clear_line(self):
        config = os.path.join(self.folder, "fonts.conf")
        with open(config, "w") as f:
            f.write('<?xml version="1.0"?>\n<fontconfig><cachedir>%s</cachedir></fontconfig>\n'
                    % self.folder)
        result = run("--pdf", os.path.join(self.folder, "x.pdf"), GOLDEN[0],
                     env={"FONTCONFIG_FILE": config})
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr.decode().splitlines(),
                         ["tidepred-print: the font DejaVu Sans Mono was not found through "
                          "fontconfig (install fonts-dejavu-core)"])


class AsThePrinterCommand(unittest.TestCase):
    def test_a_session_printed_through_the_filter_reads_as_its_printer_file(self):
        keys = "  " + ts.lines("BOSTON.TXT", "2026/12/01", "2026/12/03", "N", "Y", "Y") + " " \
            + ts.lines("N", "Y", "Y", "6") + " " + ts.lines("N", "N")
        work = ts.make_workdir()
        try:
            filed = ts.run(PROGRAM, keys, work)
            self.assertEqual(filed.status, 0, filed.stderr)
            out = os.path.join(work, "filtered.txt")
            piped = ts.run(PROGRAM, keys, work,
                           env={"TIDE_PRINTER": f"|{tool()} > '{out}'"})
            self.assertEqual(piped.status, 0, piped.stderr)
            with open(out, encoding="utf-8") as f:
                text = f.read()
            self.assertEqual(text, expected_text(filed.printed))
            self.assertEqual(text.count("\f"), 2)  # highs and lows, then the plot
        finally:
            shutil.rmtree(work, ignore_errors=True)


class Failures(unittest.TestCase):
    def test_each_failure_is_one_line_with_its_exit_status(self):
        cases = (
            (["/no/such/file.prn"], 1, "tidepred-print: cannot read /no/such/file.prn: "
                                       "No such file or directory"),
            (["--bogus"], 2, "tidepred-print: unknown option --bogus (see tidepred-print --help)"),
            (["--pdf"], 2, "tidepred-print: --pdf needs a value (see tidepred-print --help)"),
            (["--paper", "letter", GOLDEN[0]], 2,
             "tidepred-print: --paper needs --pdf OUT (the text it writes otherwise has no "
             "pages) (see tidepred-print --help)"),
            (["--pdf", "/no/such/folder/x.pdf", GOLDEN[0]], 1,
             "tidepred-print: cannot write /no/such/folder/x.pdf: No such file or directory"
             if ts.GRAPHICS_BUILT else "tidepred-print: --pdf: " + ts.GRAPHICS_NOT_BUILT),
        )
        for args, status, message in cases:
            with self.subTest(args=args):
                result = run(*args)
                self.assertEqual(result.returncode, status)
                self.assertEqual(result.stderr.decode().splitlines(), [message])
                self.assertEqual(result.stdout, b"")

    def test_help_names_the_recipes(self):
        result = run("--help")
        self.assertEqual(result.returncode, 0)
        self.assertIn(b"TIDE_PRINTER='|tidepred-print | lp'", result.stdout)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
