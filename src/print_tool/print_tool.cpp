#include "print_tool/print_tool.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "command_kit/command_errors.hpp"
#include "command_kit/file_replacement.hpp"
#include "command_kit/output_stream.hpp"
#include "core/graphics_build.hpp"
#include "core/program_version.hpp"
#include "print_tool/paper_size.hpp"
#include "print_tool/print_error.hpp"
#include "print_tool/print_stream.hpp"
#include "print_tool/text_writer.hpp"
#if TIDE_GRAPHICS_BUILT
#include "print_tool/pdf_writer.hpp"  // cairo: built with graphics only
#endif

namespace tide {
namespace {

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

// The file a name or a descriptor is, as the system knows it.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  bool regular = false;
};

std::optional<FileIdentity> IdentityOf(const struct stat& info) {
  return FileIdentity{info.st_dev, info.st_ino, S_ISREG(info.st_mode)};
}

std::optional<FileIdentity> DescriptorIdentity(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return std::nullopt;
  return IdentityOf(info);
}

bool SameFile(const std::optional<FileIdentity>& a, const std::optional<FileIdentity>& b) {
  return a && b && a->regular && b->regular && a->device == b->device && a->inode == b->inode;
}

// Refuses, before anything is written, an input that is a folder and an
// output that is one of the inputs (however it is named: through a link, or
// as standard output redirected to it), which the output would destroy.
void CheckFiles(const Options& options) {
  const bool pdfFile = options.pdf && *options.pdf != "-";
  std::optional<FileIdentity> output = DescriptorIdentity(STDOUT_FILENO);
  struct stat info {};
  if (pdfFile) output = ::stat(options.pdf->c_str(), &info) == 0 ? IdentityOf(info) : std::nullopt;
  const std::string outputName = pdfFile ? *options.pdf : "standard output";
  for (const std::string& name : options.files) {
    std::optional<FileIdentity> input;
    if (name == "-") {
      input = DescriptorIdentity(STDIN_FILENO);
    } else if (::stat(name.c_str(), &info) != 0) {
      throw PrintError("cannot read " + name + ": " + std::strerror(errno));
    } else if (S_ISDIR(info.st_mode)) {
      throw PrintError("cannot read " + name + ": it is a folder");
    } else {
      input = IdentityOf(info);
    }
    if (SameFile(input, output)) {
      throw PrintError("cannot write " + outputName + ": it is the input " +
                       (name == "-" ? std::string("(standard input)") : name));
    }
  }
}

#if TIDE_GRAPHICS_BUILT
void WritePdfTo(std::FILE* out, const std::string& what, const Options& options) {
  const PrintFonts fonts;
  PdfWriter writer(out, what, fonts, options.paper);
  Convert(options, writer);
}

// Writes the PDF into a stream that this function closes, whatever happens;
// `out` may be null when opening it failed with errno.
void WritePdfAndClose(std::FILE* out, const std::string& name, const Options& options) {
  if (out == nullptr) FailedWrite(name, errno);
  try {
    WritePdfTo(out, name, options);
  } catch (...) {
    std::fclose(out);
    throw;
  }
  if (std::fclose(out) != 0) FailedWrite(name, errno);
}

// A PDF file is written beside its name and takes its place only when whole:
// a failure (an unreadable input, a full disk) leaves any earlier file as it
// was and no part of a PDF. A link of that name is replaced, not written
// through.
void WritePdfFile(const Options& options) {
  const std::string& name = *options.pdf;
  try {
    FileReplacement replacement(name, ReplacementRules{});
    WritePdfAndClose(::fdopen(::dup(replacement.Descriptor()), "wb"), name, options);
    replacement.Commit();
  } catch (const ReplacementFailure& failure) {
    throw PrintError("cannot write " + failure.path + ": " + failure.reason);
  }
}

// A device or a pipe named as the output (/dev/stdout, a process
// substitution) has no earlier file to keep: it is written straight.
void WritePdfDevice(const Options& options) {
  WritePdfAndClose(std::fopen(options.pdf->c_str(), "wb"), *options.pdf, options);
}

bool IsDevice(const std::string& name) {
  struct stat info {};
  return ::stat(name.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

void WritePdf(const Options& options) {
  if (*options.pdf == "-") {
    WritePdfTo(stdout, "the PDF to standard output", options);
  } else if (IsDevice(*options.pdf)) {
    WritePdfDevice(options);
  } else {
    WritePdfFile(options);
  }
}
#else
// Refused before OUT is created, so a build without graphics leaves no file.
void WritePdf(const Options&) {
  throw PrintError("--pdf: " + std::string(GraphicsNotBuilt));
}
#endif

void WriteText(const Options& options) {
  TextWriter writer(stdout, "the text to standard output");
  Convert(options, writer);
}

int Run(std::span<const std::string_view> arguments) {
  if (arguments.size() == 1 && arguments[0] == "--help") {
    WriteWhole(stdout, Usage, "the usage to standard output");
    return ExitSuccess;
  }
  if (arguments.size() == 1 && arguments[0] == "--version") {
    WriteWhole(stdout, "tidepred-print " + std::string(ProgramVersion) + "\n",
               "the version to standard output");
    return ExitSuccess;
  }
  const Options options = ParseOptions(arguments);
  CheckFiles(options);
  if (options.pdf) {
    WritePdf(options);
  } else {
    WriteText(options);
  }
  return ExitSuccess;
}

}  // namespace

int RunPrintTool(std::span<const std::string_view> arguments) {
  try {
    return Run(arguments);
  } catch (const OutputClosed&) {
    return ExitSuccess;  // the reader has gone: nothing more is wanted
  } catch (const UsageError& error) {
    std::fprintf(stderr, "tidepred-print: %s (see tidepred-print --help)\n", error.what());
    return ExitUsageError;
  } catch (const PrintError& error) {
    std::fprintf(stderr, "tidepred-print: %s\n", error.what());
    return ExitWorkFailure;
  }
}

}  // namespace tide
