#include "console/printer.hpp"

#include "console/descriptor_sink.hpp"

namespace tide {
namespace {

constexpr std::string_view DefaultPrinterFile = "PRINTER.PRN";
constexpr std::string_view CarriageReturnLineFeed = "\r\n";
constexpr std::uint8_t FormFeedByte = 12;

}  // namespace

std::unique_ptr<PrinterSink> OpenPrinterSink(const char* setting) {
  const std::string_view value = setting == nullptr ? std::string_view() : setting;
  if (value.empty()) return MakeFilePrinterSink(std::string(DefaultPrinterFile));
  if (value.front() == '|') return MakeCommandPrinterSink(std::string(value.substr(1)));
  return MakeFilePrinterSink(std::string(value));
}

void Printer::PutChar(std::uint8_t code) {
  const char byte = static_cast<char>(code);
  sink_.Write(std::string_view(&byte, 1));
  // Control bytes take no column on paper.
  if (code < 32) return;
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
  sink_.Write(bytes);
  LineEnd();
}

}  // namespace tide
