#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "console/keyboard.hpp"
#include "console/output_channel.hpp"
#include "console/printer.hpp"
#include "console/screen.hpp"

namespace tide::testing {

// Keys typed in advance: every character of the script is one key ("\r" or
// "\n" is Enter). Polls see no key except those scheduled with QuitAtPoll.
class ScriptedKeyboard : public Keyboard {
 public:
  explicit ScriptedKeyboard(std::string typed = {}) : typed_(std::move(typed)) {}

  void Type(std::string_view more) { typed_.append(more); }
  // The k-th call of PollKey (counting from 1) finds a Q waiting.
  void QuitAtPoll(int k) { quitPolls_.insert(k); }
  int Polls() const { return polls_; }
  int KeyWaits() const { return keyWaits_; }
  bool AllTyped() const { return next_ >= typed_.size(); }

  std::optional<Key> PollKey() override;
  Key WaitKey() override;
  Key WaitLineKey(bool firstKey) override;

 private:
  Key Next();

  std::string typed_;
  std::size_t next_ = 0;
  std::set<int> quitPolls_;
  int polls_ = 0;
  int keyWaits_ = 0;
};

// A whole console in memory: screen, printer into memory, scripted keyboard.
struct TestConsole {
  explicit TestConsole(std::string typed = {}, std::string headingDate = "2026-12-22")
      : keyboard(std::move(typed)), console{screen,   out,      printer,
                                            printOut, keyboard, std::move(headingDate)} {}

  // Row text with trailing blanks removed (code page 437 bytes as they are).
  std::string Row(int row) const;
  // Rows 1 to 25 joined by "\n", each trimmed.
  std::string Rows() const;
  const std::string& Printed() const { return sink.Bytes(); }

  Screen screen;
  OutputChannel out{screen};
  MemoryPrinterSink sink;
  Printer printer{sink};
  OutputChannel printOut{printer};
  ScriptedKeyboard keyboard;
  Console console;
};

}  // namespace tide::testing
