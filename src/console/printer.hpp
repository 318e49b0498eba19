#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/keyboard.hpp"
#include "console/output_device.hpp"

namespace tide {

// Where printed bytes go: a file, a command's standard input, or memory (tests).
// Write and Flush raise a printer Failure when the device fails.
class PrinterSink {
 public:
  virtual ~PrinterSink() = default;
  virtual void Write(std::string_view bytes) = 0;
  virtual void Flush() = 0;
  // The end of printing: sends what is held and raises a failure that shows
  // only now (a printer command that failed).
  virtual void Close() { Flush(); }
  // The keyboard to watch while the sink waits for a slow device (none:
  // the sink just waits).
  virtual void WaitWith(Keyboard* /*keyboard*/) {}
  // What to do, once, when the close has to wait a while for a slow device
  // (say so on the screen); none by default.
  virtual void WhenSlowToEnd(std::function<void()> /*notice*/) {}
};

// How long a printer may take nothing before it fails (device timeout).
inline constexpr std::chrono::milliseconds DefaultPrinterPatience{30000};

// The TIDE_PRINTER_TIMEOUT setting (for tests): a positive number of seconds
// replaces the default patience; anything else keeps it.
std::chrono::milliseconds PrinterPatience(const char* setting);

// What is wrong with a TIDE_PRINTER setting, refused before the dialog
// starts: a "|" without a command.
std::optional<std::string> PrinterSettingProblem(const char* setting);

// What is wrong with a TIDE_PRINTER_TIMEOUT setting that is given (set and
// not empty) but is no number of seconds above 0 and at most a day, refused
// before the dialog starts.
std::optional<std::string> PatienceSettingProblem(const char* setting);

// The TIDE_PRINTER setting: unset or empty gives the file PRINTER.PRN in the
// current directory; "|command" pipes to a command; anything else is a file
// path. Output is appended. The sink opens on its first write, so a session
// that prints nothing creates no file. A printer that takes nothing for the
// patience fails with a device timeout.
std::unique_ptr<PrinterSink> OpenPrinterSink(
    const char* setting, std::chrono::milliseconds patience = DefaultPrinterPatience);

// Collects the bytes in memory.
class MemoryPrinterSink : public PrinterSink {
 public:
  void Write(std::string_view bytes) override { bytes_.append(bytes); }
  void Flush() override {}
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// The line printer: lines at most 80 columns, CR LF right after the 80th
// character of code 32 or above on a line, a flush at every line end.
class Printer : public OutputDevice {
 public:
  explicit Printer(PrinterSink& sink) : sink_(sink) {}

  void PutChar(std::uint8_t code) override;
  void LineEnd() override;
  int Column() const override { return column_; }

  // Byte 12, then the line end.
  void FormFeed();
  // A raw control sequence (ESC "t" 1, ESC "O") sent as a line of its own.
  void RawSequence(std::string_view bytes);
  // The end of the session's printing; `notice` is called once if the end
  // waits a while for a slow printer.
  void Close(std::function<void()> notice = {}) {
    sink_.WhenSlowToEnd(std::move(notice));
    sink_.Close();
  }

 private:
  PrinterSink& sink_;
  int column_ = 1;
};

inline constexpr std::string_view SelectGraphicsTable = "\x1bt\x01";
inline constexpr std::string_view CancelSkipOverPerforation = "\x1bO";

}  // namespace tide
