#pragma once

#include <string_view>

namespace tide {

// `tidepred graph` is drawn by a program of its own, tidepred-graph, beside
// tidepred: only it links cairo and the fonts, so that the other commands and
// the dialog do not load some twenty shared libraries at every start. Both
// list the command with these words.
inline constexpr std::string_view GraphCommandName = "graph";
inline constexpr std::string_view GraphSynopsis = "STATION [FROM [TO]] -o FILE";
inline constexpr std::string_view GraphSummary = "a picture of the tide (SVG, PNG or PDF)";

// The file name of the drawing program, looked for only in the folder of the
// running program.
inline constexpr std::string_view GraphProgramName = "tidepred-graph";

}  // namespace tide
