#pragma once

#include <string_view>

namespace tide {

// `tidepred graph` is drawn by the graph command's layer, above this one
// (it alone links cairo and the fonts); this layer lists it with these words,
// and a build without pictures answers it with one line (GraphCommand).
inline constexpr std::string_view GraphCommandName = "graph";
inline constexpr std::string_view GraphSynopsis = "STATION [FROM [TO]] -o FILE";
inline constexpr std::string_view GraphSummary = "a picture of the tide (SVG, PNG or PDF)";

}  // namespace tide
