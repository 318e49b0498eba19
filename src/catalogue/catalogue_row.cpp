#include "catalogue/catalogue_row.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/constituent_spellings.hpp"
#include "catalogue/text_folding.hpp"

namespace tide {

namespace {

constexpr std::array<std::string_view, CatalogueDescriptionColumns> DescriptionColumns{
    "id",       "name",      "locality", "region",    "region_code", "country",
    "latitude", "longitude", "kind",     "time_zone", "utc_offset",  "datum",
    "z0",       "flood",     "ebb",      "source",    "licence"};

// Powers of ten that a double holds exactly.
constexpr std::array<double, 16> ExactPowersOfTen{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// A column's name in two parts, put together only for a message: rows are
// read by the thousand.
struct Column {
  std::string_view name;
  std::string_view suffix = {};

  Column(const char* whole) : name(whole) {}  // NOLINT: columns are named by literals
  Column(std::string_view base, std::string_view end) : name(base), suffix(end) {}
  std::string Text() const { return std::string(name) + std::string(suffix); }
};

// Reads the fields of one row in column order, naming the column of a fault.
class RowFields {
 public:
  RowFields(const CsvRecord& row, const std::string& fileName) : row_(row), fileName_(fileName) {}

  std::string Text(Column column, bool required) {
    const std::string_view field = row_.fields[next_++];
    if (required && field.empty()) Fail(column, "is empty");
    if (!IsValidUtf8(field)) Fail(column, "is not UTF-8 text");
    return std::string(field);
  }

  std::optional<double> OptionalNumber(Column column, double low, double high) {
    const std::string_view field = row_.fields[next_++];
    if (field.empty()) return std::nullopt;
    const std::optional<double> read = CatalogueNumber(field);
    if (!read) Fail(column, "\"" + std::string(field) + "\" is not a number");
    const double value = *read;
    if (value < low || value > high) Fail(column, std::string(field) + " is out of range");
    return value;
  }

  double Number(Column column, double low, double high) {
    const std::optional<double> value = OptionalNumber(column, low, high);
    if (!value) Fail(column, "is empty");
    return *value;
  }

  [[noreturn]] void Fail(Column column, const std::string& what) const {
    throw CatalogueError(fileName_, row_.line, column.Text() + " " + what);
  }

 private:
  const CsvRecord& row_;
  const std::string& fileName_;
  std::size_t next_ = 0;
};

CatalogueKind KindValue(RowFields& fields) {
  const std::string kind = fields.Text("kind", true);
  if (kind == "tide") return CatalogueKind::Tide;
  if (kind == "current") return CatalogueKind::Current;
  fields.Fail("kind", "\"" + kind + "\" is neither tide nor current");
}

void ReadConstituents(RowFields& fields, CatalogueStation& station) {
  for (int k = 1; k <= ConstituentCount; ++k) {
    const std::string_view name = ConstituentSpellings[k].spellings[0];
    station.amplitude[k] = fields.OptionalNumber({name, "_amplitude"}, 0, 1e6);
    station.phase[k] = fields.OptionalNumber({name, "_phase"}, -1e6, 1e6);
    if (station.amplitude[k].has_value() != station.phase[k].has_value()) {
      fields.Fail({name, ""}, "has an amplitude or a phase without the other");
    }
  }
}

// A header field for a message: control bytes (a stray CR) as escapes, so
// that they show instead of moving the terminal's cursor.
std::string VisibleText(std::string_view text) {
  static constexpr char Hex[] = "0123456789abcdef";
  std::string visible;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\r') {
      visible += "\\r";
    } else if (byte < 32 || byte == 127) {
      visible += std::string("\\x") + Hex[byte >> 4] + Hex[byte & 15];
    } else {
      visible += c;
    }
  }
  return visible;
}

}  // namespace

std::optional<double> CatalogueNumber(std::string_view text) {
  std::size_t at = text.starts_with('-') ? 1 : 0;
  std::uint64_t digits = 0;
  int count = 0, fraction = -1;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '.' && fraction < 0) {
      fraction = 0;
    } else if (c >= '0' && c <= '9' && count < 15) {
      digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
      ++count;
      if (fraction >= 0) ++fraction;
    } else {
      break;
    }
  }
  if (at == text.size() && count > 0) {
    const double value = static_cast<double>(digits) /
                         ExactPowersOfTen[static_cast<std::size_t>(std::max(fraction, 0))];
    return text.starts_with('-') ? -value : value;
  }
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

void CheckCatalogueHeader(const CsvRecord& header, const std::string& fileName) {
  const auto fail = [&](const std::string& what) {
    throw CatalogueError(fileName, header.line, "not a station catalogue header: " + what);
  };
  if (header.fields.size() != CatalogueColumns) {
    fail(std::to_string(header.fields.size()) + " columns instead of " +
         std::to_string(CatalogueColumns));
  }
  for (std::size_t c = 0; c < DescriptionColumns.size(); ++c) {
    if (header.fields[c] != DescriptionColumns[c]) {
      fail("column " + std::to_string(c + 1) + " is \"" + std::string(header.fields[c]) +
           "\", not \"" + std::string(DescriptionColumns[c]) + "\"");
    }
  }
  for (int k = 1; k <= ConstituentCount; ++k) {
    const std::size_t c = CatalogueDescriptionColumns + 2 * static_cast<std::size_t>(k - 1);
    const std::string amplitude(header.fields[c]);
    const std::string_view phase = header.fields[c + 1];
    const std::string name = amplitude.substr(0, amplitude.rfind('_'));
    const std::string constituent(ConstituentSpellings[k].spellings[0]);
    if (!amplitude.ends_with("_amplitude") || FindConstituent(name) != k) {
      fail("column " + std::to_string(c + 1) + " is \"" + VisibleText(amplitude) +
           "\", not the amplitude of " + constituent);
    }
    // The phase column is named apart: a stray CR at the end of the header
    // is in it, not in the amplitude's.
    if (phase != name + "_phase") {
      fail("column " + std::to_string(c + 2) + " is \"" + VisibleText(phase) +
           "\", not the phase of " + constituent);
    }
  }
}

void ReadCatalogueRow(const CsvRecord& row, const std::string& fileName, CatalogueContent content,
                      CatalogueStation& station) {
  if (row.fields.size() != CatalogueColumns) {
    throw CatalogueError(fileName, row.line,
                         std::to_string(row.fields.size()) + " fields instead of " +
                             std::to_string(CatalogueColumns));
  }
  RowFields fields(row, fileName);
  station.line = row.line;
  station.id = fields.Text("id", true);
  station.name = fields.Text("name", true);
  station.locality = fields.Text("locality", false);
  station.region = fields.Text("region", false);
  station.regionCode = fields.Text("region_code", false);
  station.country = fields.Text("country", false);
  station.latitude = fields.Number("latitude", -90, 90);
  station.longitude = fields.Number("longitude", -180, 180);
  station.kind = KindValue(fields);
  station.timeZone = fields.Text("time_zone", false);
  station.standardOffsetHours = fields.Number("utc_offset", -14, 14);
  station.datumName = fields.Text("datum", false);
  station.z0 = fields.OptionalNumber("z0", -1e6, 1e6);
  station.floodDirection = fields.OptionalNumber("flood", -360, 360);
  station.ebbDirection = fields.OptionalNumber("ebb", -360, 360);
  station.source = fields.Text("source", false);
  station.licence = fields.Text("licence", false);
  if (content == CatalogueContent::Everything) ReadConstituents(fields, station);
}

}  // namespace tide
