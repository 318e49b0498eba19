#pragma once

#include <optional>
#include <string_view>

namespace tide {

enum class GraphFormat { Svg, Png, Pdf };

// The format a file name asks for by its extension (.svg, .png, .pdf, in any
// letter case); nothing for any other name.
std::optional<GraphFormat> GraphFormatOf(std::string_view fileName);

}  // namespace tide
