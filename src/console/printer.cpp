/*
 * Turns the printer settings into a sink and a patience, and counts print columns while bytes go
 * to that sink. One parser serves both the patience and the complaint about a bad timeout, so the
 * two cannot disagree. Full lines, form feeds and raw sequences all finish in LineEnd, which
 * resets the column and flushes the sink.
 */
#include "console/printer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "console/descriptor_sink.hpp"

namespace tide {
namespace {

constexpr std::string_view DefaultPrinterFile = "PRINTER.PRN";
constexpr std::string_view CarriageReturnLineFeed = "\r\n";
constexpr std::uint8_t FormFeedByte = 12;

}  // namespace

std::unique_ptr<PrinterSink> OpenPrinterSink(const char* setting,
                                             std::chrono::milliseconds patience) {
  // A string_view must not be built from a null pointer, so an unset variable becomes an empty
  // view.
  const std::string_view value = setting == nullptr ? std::string_view() : setting;
  if (value.empty()) return MakeFilePrinterSink(std::string(DefaultPrinterFile), patience);
  if (value.front() == '|') {
    return MakeCommandPrinterSink(std::string(value.substr(1)), patience);
  }
  return MakeFilePrinterSink(std::string(value), patience);
}

namespace {

// At most a day: more is no timeout worth the name, and no overflow.
constexpr double LongestPatienceSeconds = 86400;

std::optional<double> PatienceSeconds(const char* setting) {
  if (setting == nullptr || *setting == '\0') return std::nullopt;
  char* end = nullptr;
  const double seconds = std::strtod(setting, &end);
  // The whole text must be a number: "5s" stops at the "s" and is refused. The negated comparison
  // also refuses NaN, which a plain "<= 0" would let through.
  if (*end != '\0' || !(seconds > 0) || seconds > LongestPatienceSeconds) return std::nullopt;
  return seconds;
}

}  // namespace

std::chrono::milliseconds PrinterPatience(const char* setting) {
  const std::optional<double> seconds = PatienceSeconds(setting);
  if (!seconds) return DefaultPrinterPatience;
  // A tiny setting such as 0.0004 rounds to 0 ms, so it is raised to 1 ms.
  return std::chrono::milliseconds(std::max<long long>(1, std::llround(*seconds * 1000)));
}

std::optional<std::string> PatienceSettingProblem(const char* setting) {
  if (setting == nullptr || *setting == '\0' || PatienceSeconds(setting)) return std::nullopt;
  return std::string("TIDE_PRINTER_TIMEOUT is \"") + setting +
         "\": give the seconds a printer may take nothing, a number above 0 and at most 86400";
}

std::optional<std::string> PrinterSettingProblem(const char* setting) {
  const std::string_view value = setting == nullptr ? std::string_view() : setting;
  if (value.empty() || value.front() != '|') return std::nullopt;
  if (value.find_first_not_of(" \t", 1) != std::string_view::npos) return std::nullopt;
  return std::string("TIDE_PRINTER is \"") + std::string(value) +
         "\": give a command after the bar, for example \"|lp -o raw\", or a file";
}

void Printer::PutChar(std::uint8_t code) {
  const char byte = static_cast<char>(code);
  sink_.Write(std::string_view(&byte, 1));
  // Control bytes take no column on paper.
  if (code < 32) return;
  // The 80th printable character takes the column to 81 and ends the line at once, so Column()
  // stays within 1 to 80.
  if (++column_ > LineWidth) LineEnd();
}

void Printer::LineEnd() {
  column_ = 1;
  sink_.Write(CarriageReturnLineFeed);
  sink_.Flush();
}

void Printer::FormFeed() {
  PutChar(FormFeedByte);
  LineEnd();
}

void Printer::RawSequence(std::string_view bytes) {
  // Bypasses PutChar, so printable bytes in the sequence neither advance the column nor cause a
  // line break inside it.
  sink_.Write(bytes);
  LineEnd();
}

}  // namespace tide
