/*
 * Reads and edits the text of a folder's station list in memory; reading and writing the file is
 * left to the caller. The text is cut into views that keep their line ends, so untouched lines go
 * back byte for byte. Recognising a list, looking up a station and replacing a line all rest on
 * one reading of a line: without its outer quotes, its last blank-separated word is the file name.
 * The views point into the caller's text, which must outlive them.
 */
#include "station_tool/station_list_update.hpp"

#include <cctype>
#include <vector>

#include "station/item_reader.hpp"
#include "station_tool/tool_error.hpp"

namespace tide {

namespace {

// The lines of a text, each with its line end.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos) {
      end = text.size();
    } else {
      // CR LF is taken as one end; otherwise an empty line would appear between the two bytes.
      end += text.substr(end).starts_with("\r\n") ? 2 : 1;
    }
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return lines;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A list line without quotes around it and without its end.
std::string_view Content(std::string_view line) {
  // Trimmed first, because the line end stands after the closing quote and would hide it.
  std::string_view content = Trimmed(line);
  if (content.size() >= 2 && content.front() == '"' && content.back() == '"') {
    content = content.substr(1, content.size() - 2);
  }
  return content;
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

}  // namespace

// "Boston   BOSTON.TXT" gives BOSTON.TXT. A line of a single word gives an empty result, as no
// blank parts a name from a file.
std::string ListedFileName(std::string_view line) {
  const std::string_view content = Trimmed(Content(line));
  const std::size_t blank = content.find_last_of(" \t");
  if (blank == std::string_view::npos) return {};
  return std::string(content.substr(blank + 1));
}

bool IsStationListText(std::string_view text) {
  text = text.substr(0, text.find(EndOfFileByte));
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7f) return false;
  }
  for (const std::string_view line : Lines(text)) {
    if (Trimmed(line).empty()) continue;
    const std::string file = ListedFileName(line);
    // Prose is turned away here when its last word holds a colon, as in "sent at 10:30".
    if (file.empty() || file.find(':') != std::string::npos) return false;
  }
  // A text that is empty or all blank also gets here and counts as a list.
  return true;
}

std::string FileNameListedFor(const std::string& listText, const std::string& nameLine) {
  for (const std::string_view line : Lines(listText)) {
    const std::string file = ListedFileName(line);
    if (file.empty() || file == "." || file == ".." || file.find('/') != std::string::npos) {
      continue;
    }
    const std::string_view content = Trimmed(Content(line));
    // The file name is cut off the end and the padding trimmed, which leaves the station name. It
    // must match exactly; letter case counts here, unlike for file names in UpdateStationList.
    if (Trimmed(content.substr(0, content.size() - file.size())) == nameLine) return file;
  }
  return {};
}

std::string UpdateStationList(const std::string& listText, const ListedStation& station) {
  const std::string newLine = StationListLine(station);
  if (newLine.empty()) {
    throw ToolError{"the list line of " + station.fileName + " cannot be read back whole"};
  }
  const std::size_t endOfText = listText.find(EndOfFileByte);
  const std::string_view before = std::string_view(listText).substr(0, endOfText);
  const std::string_view after = endOfText == std::string::npos
                                     ? std::string_view()
                                     : std::string_view(listText).substr(endOfText);
  std::string updated;
  bool replaced = false;
  for (const std::string_view line : Lines(before)) {
    // Letter case is ignored, so boston.txt matches BOSTON.TXT. Only the first match is replaced;
    // a later line naming the same file stays as it is.
    if (!replaced && Upper(ListedFileName(line)) == Upper(station.fileName)) {
      updated += newLine + "\r\n";
      replaced = true;
    } else {
      updated += line;
    }
  }
  if (!replaced) {
    // The last line may lack its end, and the new one would then run on from it. An empty list
    // needs no such end.
    if (!updated.empty() && updated.back() != '\n' && updated.back() != '\r') updated += "\r\n";
    updated += newLine + "\r\n";
  }
  return updated + std::string(after);
}

}  // namespace tide
