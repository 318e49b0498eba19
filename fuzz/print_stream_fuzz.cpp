// tidepred-print's stream reader over any bytes: escape sequences cut
// anywhere, stray form feeds, bit-image lengths past the end, a stream
// without line ends. Read whole or in two pieces cut where the input says, it
// gives the same lines; no line holds a control character or more columns
// than a piece; the end comes once.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.hpp"
#include "print_tool/print_stream.hpp"
#include "print_tool/text_writer.hpp"

namespace {

using tide::fuzz::Check;

struct Collected : tide::PrintSink {
  void Line(const tide::PrintLine& line) override {
    for (const tide::PrintCell& cell : line.cells) {
      Check(cell.glyph >= U' ', "a control character reached a printed line");
    }
    // A line without its end is held in bounded pieces, never whole.
    Check(line.cells.size() <= tide::LongestHeldLine, "a line was held longer than a piece");
    // ESC C takes 1 to 127 lines, or 1 to 22 inches of 6 lines.
    Check(line.pageLength >= 1 && line.pageLength <= 132, "page length out of range");
    lines.push_back(tide::LineText(line) + static_cast<char>(line.ending));
  }
  void End() override { ++ends; }

  std::vector<std::string> lines;
  int ends = 0;
};

Collected Read(std::string_view bytes, std::size_t cut) {
  Collected sink;
  tide::PrintStreamReader reader(sink);
  reader.Feed(bytes.substr(0, cut));
  reader.Feed(bytes.substr(cut));
  reader.Finish();
  reader.Finish();  // a second end changes nothing
  return sink;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte says where the second reading is cut.
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t cut = bytes.empty() ? 0 : data[0] % (bytes.size() + 1);
  const Collected whole = Read(bytes, bytes.size());
  const Collected pieces = Read(bytes, cut);
  Check(whole.ends == 1 && pieces.ends == 1, "the end came other than once");
  Check(whole.lines == pieces.lines, "reading in pieces changed the lines");
  return 0;
}
