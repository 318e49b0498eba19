#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "print_tool/print_line.hpp"

namespace tide {

// Reads a printer stream as the program sends it (code page 437 text, ESC/P
// control sequences, CR LF line ends, form feeds) and any other bytes
// whatever: escape sequences are taken out, the modes they set (condensed,
// emphasised, double-strike, page length) go with the characters, CR
// returns the carriage so that what follows prints over the line, and lines
// go to the sink as they end. The bytes may come in pieces of any size; a
// sequence cut by the end of the stream is dropped. A line is held only up to
// LongestHeldLine columns: a longer one goes to the sink in pieces of that
// many (LineEnding::Continues), so that a stream without line ends is read in
// bounded memory; a carriage return then goes back to the start of the piece
// being held, since what was sent cannot be printed over any more.
inline constexpr std::size_t LongestHeldLine = 4096;

class PrintStreamReader {
 public:
  explicit PrintStreamReader(PrintSink& sink) : sink_(sink) {}

  void Feed(std::string_view bytes);
  // The stream has ended: a line without its end goes out, then End.
  void Finish();

 private:
  struct Modes {
    bool condensed = false;
    bool emphasised = false;
    bool doubleStrike = false;
  };

  void Byte(std::uint8_t byte);
  void EscapeByte(std::uint8_t byte);
  void Control(std::uint8_t byte);
  void Escape(const std::vector<std::uint8_t>& sequence);
  void MasterSelect(std::uint8_t bits);
  void Print(char32_t glyph);
  void SendPiece();
  void EndLine(LineEnding ending);

  PrintSink& sink_;
  Modes modes_;
  int pageLength_ = 66;
  PrintLine line_;
  std::size_t column_ = 0;
  std::vector<std::uint8_t> escape_;  // the sequence being read; empty: none
  std::size_t skip_ = 0;              // data bytes of a sequence still to drop
  bool finished_ = false;
};

}  // namespace tide
