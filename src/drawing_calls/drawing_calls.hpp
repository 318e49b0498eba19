#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "graph/graph_format.hpp"
#include "graph/graph_picture.hpp"
#include "tables/month_table.hpp"

namespace tide {

// Where a drawing call puts what it gives back: the caller's own memory,
// appended to by the caller's own function, so that no memory and no
// exception crosses the edge of the drawing module.
struct DrawnBytes {
  void* closure = nullptr;
  void (*append)(void* closure, const char* data, std::size_t size) = nullptr;

  void Add(std::string_view data) const { append(closure, data.data(), data.size()); }
};

// Appends to `text`.
DrawnBytes AppendTo(std::string& text);

// How a drawing call ended: drawn; the picture lower than its layout needs
// (the least height given); or failed, with a short message.
enum class DrawingStatus { Drawn, TooLow, Failed };

// The calls of the drawing module (tidepred-drawing.so: the pictures drawn
// with cairo, their fonts found with fontconfig). The module is built with
// the program, from the same sources by the same compiler, and refused when it
// comes from another build (`version`, `program`), so the records pass by
// reference; nothing else crosses its edge.
struct DrawingCalls {
  unsigned version = 0;
  const char* program = nullptr;  // the program version the module was built with
  // The picture's least height at its width (the layout without overlaps,
  // in the picture's typeface), and, when the picture is that high at
  // least, its whole file in `format`, appended to `bytes`.
  DrawingStatus (*drawGraph)(const GraphPicture& picture, GraphFormat format, int& leastHeight,
                             DrawnBytes bytes, DrawnBytes problem) = nullptr;
  // The month's table as a one-page PDF file on `paper`, appended to `bytes`.
  DrawingStatus (*drawMonth)(const MonthHeading& heading, const std::vector<MonthDay>& days,
                             PaperSize paper, DrawnBytes bytes, DrawnBytes problem) = nullptr;
};

// Changed whenever DrawingCalls or a record it takes changes.
inline constexpr unsigned DrawingCallsVersion = 1;

// The module's one exported function: extern "C" const DrawingCalls* tide_drawing_calls().
inline constexpr const char* DrawingCallsSymbol = "tide_drawing_calls";
using DrawingCallsEntry = const DrawingCalls* (*)();

}  // namespace tide
