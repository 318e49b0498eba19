#pragma once

#include <vector>

namespace tide {

// One character position of a printed line, in the mode it was printed in.
struct PrintCell {
  char32_t glyph = U' ';
  bool condensed = false;   // about 17 characters an inch instead of 10
  bool emphasised = false;  // emphasised or double-strike: bold
};

// How a printed line ended.
enum class LineEnding {
  LineFeed,   // the paper moves on one line
  FormFeed,   // the page ends here; the next line starts a page
  StreamEnd,  // the stream ended in the middle of the line
  Continues,  // a piece of a very long line: the line goes on in the next one
};

struct PrintLine {
  std::vector<PrintCell> cells;
  LineEnding ending = LineEnding::LineFeed;
  int pageLength = 66;  // lines per page as the stream last set it
};

// Where the stream reader sends the lines it has put together.
class PrintSink {
 public:
  virtual ~PrintSink() = default;
  virtual void Line(const PrintLine& line) = 0;
  // The stream has ended; no line follows.
  virtual void End() = 0;
};

}  // namespace tide
