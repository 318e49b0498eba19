#pragma once

#include <string>
#include <string_view>

#include "station_tool/station_listing.hpp"

namespace tide {

// The file name a station list line ends with (after the padding), or empty.
std::string ListedFileName(std::string_view line);

// Whether a text reads as a station list: text bytes (no control bytes but
// tab and line ends) up to a byte 26 that ends it, each line that is not
// blank a name and a plain file name after it.
bool IsStationListText(std::string_view text);

// The file name the list gives for a station of this name line, or empty.
// Only a plain file name counts (no folder in it), as add writes into DIR.
std::string FileNameListedFor(const std::string& listText, const std::string& nameLine);

// The list text with the station's line put in: every line kept as it was,
// but a line naming the same file replaced by the new one (in its place), or
// the new line added at the end (before a byte 26 that ends the text). The
// new line ends with CR LF. Throws ToolError when the line cannot be written
// so that it reads back whole.
std::string UpdateStationList(const std::string& listText, const ListedStation& station);

}  // namespace tide
