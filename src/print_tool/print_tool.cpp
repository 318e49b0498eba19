#include "print_tool/print_tool.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/program_version.hpp"
#include "print_tool/pdf_writer.hpp"
#include "print_tool/print_error.hpp"
#include "print_tool/print_stream.hpp"
#include "print_tool/text_writer.hpp"

namespace tide {
namespace {

constexpr int ExitDone = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

constexpr char Usage[] =
    "Usage: tidepred-print [--pdf OUT [--paper a4|letter]] [FILE...]\n"
    "\n"
    "Turns tidepred's printer stream (code page 437 with ESC/P control codes,\n"
    "CR LF line ends, form feeds) into UTF-8 text on standard output: the codes\n"
    "taken out, LF line ends, form feeds kept as page breaks. With --pdf, writes\n"
    "a PDF to OUT instead (- for standard output): a page per form feed, in\n"
    "DejaVu Sans Mono, condensed print narrower and emphasised print bold, on\n"
    "A4 paper unless --paper letter. Reads the FILEs in turn, or standard input\n"
    "when there are none or a FILE is -.\n"
    "\n"
    "  TIDE_PRINTER='|tidepred-print | lp'     prints on any CUPS printer\n"
    "  tidepred-print PRINTER.PRN | less       reads a printer file\n"
    "  tidepred-print --pdf out.pdf PRINTER.PRN\n"
    "\n"
    "Exit status: 0 done (also when the reader of the output goes away), 1 a\n"
    "file that could not be read or written, 2 a wrong argument.\n";

struct Options {
  std::optional<std::string> pdf;
  PaperSize paper = A4Paper;
  std::vector<std::string> files;
};

struct UsageError {
  std::string message;
};

Options ParseOptions(std::span<const std::string_view> arguments) {
  Options options;
  bool paperGiven = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    if (argument == "--pdf" || argument == "--paper") {
      if (!hasValue) throw UsageError{std::string(argument) + " needs a value"};
      const std::string_view value = arguments[++i];
      if (argument == "--pdf") {
        options.pdf = std::string(value);
      } else if (value == "a4" || value == "letter") {
        options.paper = value == "a4" ? A4Paper : LetterPaper;
        paperGiven = true;
      } else {
        throw UsageError{"--paper takes a4 or letter, not " + std::string(value)};
      }
    } else if (argument.size() > 1 && argument.front() == '-') {
      throw UsageError{"unknown option " + std::string(argument)};
    } else {
      options.files.emplace_back(argument);
    }
  }
  // Paper is a page's size; the text has no pages to put on it.
  if (paperGiven && !options.pdf) {
    throw UsageError{"--paper needs --pdf OUT (the text it writes otherwise has no pages)"};
  }
  if (options.files.empty()) options.files.emplace_back("-");
  return options;
}

// Feeds one file (or standard input for "-") to the reader.
void ReadInto(const std::string& name, PrintStreamReader& reader) {
  const bool standardInput = name == "-";
  std::FILE* file = standardInput ? stdin : std::fopen(name.c_str(), "rb");
  if (file == nullptr) throw PrintError("cannot read " + name + ": " + std::strerror(errno));
  std::vector<char> buffer(1 << 16);
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), file)) > 0) {
    reader.Feed(std::string_view(buffer.data(), n));
  }
  const bool failed = std::ferror(file) != 0;
  const int error = errno;
  if (!standardInput) std::fclose(file);
  if (failed) throw PrintError("cannot read " + name + ": " + std::strerror(error));
}

void Convert(const Options& options, PrintSink& sink) {
  PrintStreamReader reader(sink);
  for (const std::string& name : options.files) ReadInto(name, reader);
  reader.Finish();
}

void WritePdf(const Options& options) {
  const PrintFonts fonts;
  const bool standardOutput = *options.pdf == "-";
  std::FILE* out = standardOutput ? stdout : std::fopen(options.pdf->c_str(), "wb");
  if (out == nullptr) {
    throw PrintError("cannot write " + *options.pdf + ": " + std::strerror(errno));
  }
  const std::string what = standardOutput ? "the PDF to standard output" : *options.pdf;
  try {
    PdfWriter writer(out, what, fonts, options.paper);
    Convert(options, writer);
  } catch (...) {
    if (!standardOutput) std::fclose(out);
    throw;
  }
  if (!standardOutput && std::fclose(out) != 0) FailedWrite(what, errno);
}

void WriteText(const Options& options) {
  TextWriter writer(stdout, "the text to standard output");
  Convert(options, writer);
}

int Run(std::span<const std::string_view> arguments) {
  if (arguments.size() == 1 && arguments[0] == "--help") {
    WriteWhole(stdout, Usage, "the usage to standard output");
    return ExitDone;
  }
  if (arguments.size() == 1 && arguments[0] == "--version") {
    WriteWhole(stdout, "tidepred-print " + std::string(ProgramVersion) + "\n",
               "the version to standard output");
    return ExitDone;
  }
  const Options options = ParseOptions(arguments);
  if (options.pdf) {
    WritePdf(options);
  } else {
    WriteText(options);
  }
  return ExitDone;
}

}  // namespace

int RunPrintTool(std::span<const std::string_view> arguments) {
  try {
    return Run(arguments);
  } catch (const OutputClosed&) {
    return ExitDone;  // the reader has gone: nothing more is wanted
  } catch (const UsageError& error) {
    std::fprintf(stderr, "tidepred-print: %s (see tidepred-print --help)\n", error.message.c_str());
    return ExitUsage;
  } catch (const PrintError& error) {
    std::fprintf(stderr, "tidepred-print: %s\n", error.what());
    return ExitFailed;
  }
}

}  // namespace tide
