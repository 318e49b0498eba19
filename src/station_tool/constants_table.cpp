/*
 * Parses a published table of harmonic constants into rows of name, amplitude and phase. The text
 * is cut into lines, the first line that is neither blank nor a comment serves as header, and its
 * words decide the separator and the three column positions used for all later rows. Header words
 * are normalised before they are compared, so case, punctuation and bracketed units do not matter.
 * The first bad row stops the parse with an error that names its line.
 */
#include "station_tool/constants_table.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>

#include "station/file_bytes.hpp"
#include "station/item_reader.hpp"
#include "station_tool/tool_error.hpp"

namespace tide {

namespace {

// Kinds with fewer than six spellings leave empty entries at the end of the array, which loops
// over it must skip: every header begins with an empty string.
struct ColumnKind {
  const char* what;
  // Header spellings after HeaderWord, in order of preference.
  std::array<std::string_view, 6> headers;
};

constexpr ColumnKind NameColumn{"name",
                                {"name", "constituent", "constituentname", "symbol", "cons"}};
constexpr ColumnKind AmplitudeColumn{"amplitude", {"amplitude", "amp", "h"}};
constexpr ColumnKind PhaseColumn{"phase",
                                 {"phase", "phaselag", "epoch", "g", "kappa", "kappaprime"}};

// Lower case letters and digits only, units in brackets dropped:
// "Amplitude (m)" gives "amplitude", "Phase lag [deg]" gives "phaselag".
std::string HeaderWord(std::string_view header) {
  std::string word;
  int depth = 0;
  for (const char c : header) {
    if (c == '(' || c == '[') ++depth;
    // The floor of 0 keeps a stray closing bracket from hiding what follows: "Amp) h" gives
    // "amph".
    if (c == ')' || c == ']') depth = std::max(0, depth - 1);
    if (depth == 0 && std::isalnum(static_cast<unsigned char>(c))) {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  // A header of a Greek letter and an apostrophe leaves no letters or digits in the C locale; the
  // apostrophe alone then marks it as kappa prime.
  if (word.empty() && header.find('\'') != std::string_view::npos) return "kappaprime";
  return word;
}

// The views point into the text, which must outlive them. Text that ends in a newline yields one
// more, empty line, and empty text yields a single empty line, so the result is never empty.
std::vector<std::string_view> Lines(const std::string& text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    // Files with CR LF line ends would otherwise keep the CR in their last field.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::string Trim(std::string_view field) {
  const std::size_t first = field.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = field.find_last_not_of(" \t");
  return std::string(field.substr(first, last - first + 1));
}

// Fields of one line; a field in double quotes may hold the separator, and ""
// inside it is one quote.
std::vector<std::string> Fields(std::string_view line, char separator) {
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false;
  // With a comma as separator, the line "Bay, north",1.5 gives the two fields Bay, north and 1.5.
  // Empty fields are kept, so a,,b gives three and later columns hold their positions. A quote
  // left open runs to the end of the line, since lines are split before quotes are looked at.
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"' && Trim(field).empty()) {
      field.clear();
      quoted = true;
    } else if (c == separator) {
      fields.push_back(Trim(field));
      field.clear();
    } else {
      field += c;
    }
  }
  fields.push_back(Trim(field));
  return fields;
}

bool Skipped(std::string_view line) {
  const std::string trimmed = Trim(line);
  return trimmed.empty() || trimmed.front() == '#';
}

// An exact header first; then one that begins with a longer spelling, such as
// "Phase GMT" or "Amplitude ft".
std::optional<std::size_t> FindColumn(const std::vector<std::string>& header,
                                      const ColumnKind& kind) {
  // The exact pass tries all spellings before any prefix counts: with the columns "Phase GMT" and
  // "G", the phase is read from "G". Within a pass the order of spellings decides, not the order
  // of columns.
  for (const bool exact : {true, false}) {
    for (const std::string_view wanted : kind.headers) {
      // Short spellings must match exactly, or "h" would claim a column called "Hour" and "g" one
      // called "GMT offset". It also means that "Amp ft" is not recognised.
      if (wanted.empty() || (!exact && wanted.size() < 4)) continue;
      for (std::size_t column = 0; column < header.size(); ++column) {
        const std::string word = HeaderWord(header[column]);
        if (exact ? word == wanted : word.starts_with(wanted)) return column;
      }
    }
  }
  return std::nullopt;
}

struct Columns {
  std::size_t name, amplitude, phase;
};

Columns FindColumns(const std::string& fileName, int line, const std::vector<std::string>& header) {
  const auto column = [&](const ColumnKind& kind) {
    const std::optional<std::size_t> found = FindColumn(header, kind);
    if (!found) {
      std::string looked;
      for (const std::string_view wanted : kind.headers) {
        if (wanted.empty()) continue;
        looked += (looked.empty() ? "" : ", ") + std::string(wanted);
      }
      throw ToolError{AtLine(fileName, line,
                             std::string("no ") + kind.what +
                                 " column in the header row (looked for " + looked + ")")};
    }
    return *found;
  };
  // Braces evaluate from left to right, so when several columns are missing the error names the
  // first of name, amplitude and phase.
  return Columns{column(NameColumn), column(AmplitudeColumn), column(PhaseColumn)};
}

double NumberField(const std::string& fileName, int line, const std::string& field,
                   const char* what) {
  const std::optional<double> value = ParseNumber(field);
  if (!value) {
    throw ToolError{
        AtLine(fileName, line, std::string("the ") + what + " \"" + field + "\" is not a number")};
  }
  return *value;
}

}  // namespace

ConstantsTable ParseConstantsTable(const std::string& fileName, const std::string& text) {
  ConstantsTable table{fileName, {}};
  const std::vector<std::string_view> lines = Lines(text);
  std::size_t at = 0;
  while (at < lines.size() && Skipped(lines[at])) ++at;
  if (at == lines.size()) throw ToolError{AtLine(fileName, 0, "the table is empty")};
  // Only the header decides, and a tab wins over commas, so in a tab-separated table a comma is
  // part of the field. Rows must use the same separator as the header.
  const char separator = lines[at].find('\t') != std::string_view::npos ? '\t' : ',';
  const int headerLine = static_cast<int>(at) + 1;
  const Columns columns = FindColumns(fileName, headerLine, Fields(lines[at], separator));
  // With the columns at positions 0, 2 and 3, a row needs 4 fields. Columns beyond the last one
  // used may be missing from a row.
  const std::size_t needed = std::max({columns.name, columns.amplitude, columns.phase}) + 1;
  for (++at; at < lines.size(); ++at) {
    if (Skipped(lines[at])) continue;
    const int line = static_cast<int>(at) + 1;
    const std::vector<std::string> fields = Fields(lines[at], separator);
    if (fields.size() < needed) {
      throw ToolError{AtLine(fileName, line,
                             "the row has " + std::to_string(fields.size()) +
                                 " columns, the header " + std::to_string(needed) + " or more")};
    }
    table.rows.push_back(
        PublishedConstant{line, fields[columns.name],
                          NumberField(fileName, line, fields[columns.amplitude], "amplitude"),
                          NumberField(fileName, line, fields[columns.phase], "phase")});
  }
  // A table with a header and no data rows is not an error here; it returns an empty list.
  return table;
}

ConstantsTable ReadConstantsTable(const std::string& fileName) {
  const std::optional<std::string> text = ReadFileBytes(fileName);
  if (!text) throw ToolError{AtLine(fileName, 0, "cannot be read")};
  return ParseConstantsTable(fileName, *text);
}

}  // namespace tide
