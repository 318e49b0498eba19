#include "print_tool/print_stream.hpp"

#include "core/cp437.hpp"
#include "print_tool/escp_sequence.hpp"

namespace tide {
namespace {

constexpr std::uint8_t Esc = 27;
constexpr std::size_t TabWidth = 8;
constexpr int LongestPage = 127;  // ESC C takes 1 to 127 lines

}  // namespace

void PrintStreamReader::Feed(std::string_view bytes) {
  for (const char c : bytes) Byte(static_cast<std::uint8_t>(c));
}

void PrintStreamReader::Finish() {
  if (finished_) return;
  finished_ = true;
  if (!line_.cells.empty()) EndLine(LineEnding::StreamEnd);
  sink_.End();
}

void PrintStreamReader::Byte(std::uint8_t byte) {
  if (skip_ > 0) {
    --skip_;
  } else if (!escape_.empty()) {
    EscapeByte(byte);
  } else if (byte == Esc) {
    escape_.push_back(byte);
  } else if (byte < 32 || byte == 127) {
    Control(byte);
  } else {
    Print(GlyphOf(byte).unicode);
  }
}

void PrintStreamReader::EscapeByte(std::uint8_t byte) {
  escape_.push_back(byte);
  const std::optional<EscapeLength> length = MeasureEscape(escape_);
  if (!length) return;
  Escape(escape_);
  skip_ = length->data;
  escape_.clear();
}

void PrintStreamReader::Control(std::uint8_t byte) {
  switch (byte) {
    case '\r':
      column_ = 0;
      break;
    case '\n':
    case '\v':
      EndLine(LineEnding::LineFeed);
      break;
    case '\f':
      EndLine(LineEnding::FormFeed);
      break;
    case '\b':
      if (column_ > 0) --column_;
      break;
    case '\t':
      column_ = (column_ / TabWidth + 1) * TabWidth;
      break;
    case 0x0F:  // SI: condensed
      modes_.condensed = true;
      break;
    case 0x12:  // DC2: condensed off
      modes_.condensed = false;
      break;
    case 0x18:  // CAN: the line so far is cancelled
      line_.cells.clear();
      column_ = 0;
      break;
    default:  // bell, double width (SO, DC4), select and deselect, DEL
      break;
  }
}

void PrintStreamReader::Escape(const std::vector<std::uint8_t>& sequence) {
  const std::uint8_t command = sequence[1];
  const std::uint8_t n = sequence.size() > 2 ? sequence[2] : 0;
  switch (command) {
    case '@':
      modes_ = Modes{};
      pageLength_ = 66;
      break;
    case 'E':
    case 'F':
      modes_.emphasised = command == 'E';
      break;
    case 'G':
    case 'H':
      modes_.doubleStrike = command == 'G';
      break;
    case 0x0F:
      modes_.condensed = true;
      break;
    case '!':
      MasterSelect(n);
      break;
    case 'C':  // page length in lines, or in inches at 6 lines an inch
      if (n > 0 && n <= LongestPage) pageLength_ = n;
      if (n == 0 && sequence.size() > 3 && sequence[3] >= 1 && sequence[3] <= 22) {
        pageLength_ = sequence[3] * 6;
      }
      break;
    default:  // character tables, skip-over-perforation, spacing, graphics
      break;
  }
}

// ESC ! n: the print mode as bits (2 condensed, 3 emphasised, 4 double-strike).
void PrintStreamReader::MasterSelect(std::uint8_t bits) {
  modes_.condensed = (bits & 0x04) != 0;
  modes_.emphasised = (bits & 0x08) != 0;
  modes_.doubleStrike = (bits & 0x10) != 0;
}

// A character prints at the carriage; one printed over another (after CR or
// BS) replaces it, except that a blank leaves the paper as it was.
void PrintStreamReader::Print(char32_t glyph) {
  const PrintCell cell{glyph, modes_.condensed, modes_.emphasised || modes_.doubleStrike};
  while (column_ >= LongestHeldLine) SendPiece();
  std::vector<PrintCell>& cells = line_.cells;
  if (column_ >= cells.size()) {
    cells.resize(column_, PrintCell{U' ', cell.condensed, false});
    cells.push_back(cell);
  } else if (glyph != U' ') {
    cells[column_] = cell;
  }
  ++column_;
}

// The columns held so far, as a piece of the line of its full width.
void PrintStreamReader::SendPiece() {
  line_.cells.resize(LongestHeldLine, PrintCell{U' ', modes_.condensed, false});
  line_.ending = LineEnding::Continues;
  line_.pageLength = pageLength_;
  sink_.Line(line_);
  line_.cells.clear();
  column_ -= LongestHeldLine;
}

void PrintStreamReader::EndLine(LineEnding ending) {
  line_.ending = ending;
  line_.pageLength = pageLength_;
  sink_.Line(line_);
  line_.cells.clear();
  // ESC/P printers bring the carriage back to the left margin at a line
  // feed and a form feed alike, so a stream with bare LF line ends prints too.
  column_ = 0;
}

}  // namespace tide
