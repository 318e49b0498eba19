#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drawing/graph_text.hpp"

namespace tide {

// cairo writes an SVG's text as glyph outlines, which nobody can search,
// select or read back. This puts the picture's texts into the file instead,
// as text elements in the same typeface and at the same places, on top of the
// drawing, and gives the document a title. Throws std::runtime_error when the
// bytes are not an SVG document.
std::string WithSvgText(std::string svg, const std::vector<PlacedText>& texts,
                        std::string_view title);

// Text made safe for XML character data and attribute values.
std::string EscapeXml(std::string_view text);

}  // namespace tide
