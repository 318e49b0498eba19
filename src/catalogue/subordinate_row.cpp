/*
 * Checks the header of the subordinate stations table and turns one data row into a station's
 * reference and differences. A row is read in two parts: ReadDescription handles the shared
 * description columns, then the station's kind decides whether the tide's or the current's columns
 * are read, and the other group has to be blank. OffsetColumns ties the two public functions
 * together, as the header check compares against it and the blank check takes its column names
 * from it. The finished offsets are attached to the station as the last step, after the row's
 * checks have run.
 */
#include "catalogue/subordinate_row.hpp"

#include <array>
#include <charconv>
#include <memory>
#include <string_view>

#include "catalogue/catalogue_row.hpp"
#include "catalogue/row_fields.hpp"
#include "catalogue/visible_text.hpp"

namespace tide {

namespace {

// The order is part of the file format: entry c is the field at index 17 + c. Entry 0 is the
// reference, 1 to 5 belong to tides and 6 to 11 to currents; the ranges passed to ExpectEmpty rely
// on this grouping.
constexpr std::array<std::string_view, 12> OffsetColumns{"reference",
                                                         "high_time",
                                                         "low_time",
                                                         "height_type",
                                                         "high_height",
                                                         "low_height",
                                                         "slack_before_flood_time",
                                                         "flood_time",
                                                         "slack_before_ebb_time",
                                                         "ebb_time",
                                                         "flood_ratio",
                                                         "ebb_ratio"};

// Time differences of more than a day are no published difference.
constexpr double MostMinutes = 1440;

// Takes the number after the last '@': "abc@12" gives 12, while "abc", "abc@" and "abc@12x" give
// nothing, as does a number too large for an int.
std::optional<int> DepthBin(const std::string& reference) {
  const std::size_t at = reference.rfind('@');
  if (at == std::string::npos) return std::nullopt;
  int bin = 0;
  const char* end = reference.data() + reference.size();
  const auto [stop, error] = std::from_chars(reference.data() + at + 1, end, bin);
  if (error != std::errc() || stop != end) return std::nullopt;
  return bin;
}

// The fields of the other kind must be empty.
void ExpectEmpty(RowFields& fields, std::size_t count, std::size_t first) {
  for (std::size_t c = first; c < first + count; ++c) {
    // data() serves as a C string here because each entry views a whole string literal, which ends
    // in a null.
    fields.Empty(OffsetColumns[c].data());
  }
}

// A ratio multiplies the reference's heights: one of 0 would make every tide
// 0, so it must be above 0; a difference in metres may be of either sign.
double HeightCorrectionValue(RowFields& fields, const char* column, bool ratio) {
  const double value = fields.Number(column, ratio ? 0 : -100, 100);
  // The lower bound of 0 does not by itself rule out 0, so it is tested apart.
  if (ratio && value == 0)
    fields.Fail(column, "ratio 0 would make every tide 0: it must be above 0");
  return value;
}

// One height_type governs both heights, so it is read before them: -0.3 fits the range for a
// difference, -100 to 100, but not that for a ratio.
EventOffsets ReadTide(RowFields& fields) {
  const double highMinutes = fields.Number("high_time", -MostMinutes, MostMinutes);
  const double lowMinutes = fields.Number("low_time", -MostMinutes, MostMinutes);
  const std::string typeText = fields.Text("height_type", true);
  ValueCorrection::Type type = ValueCorrection::Type::Ratio;
  if (typeText == "difference") {
    type = ValueCorrection::Type::Difference;
  } else if (typeText != "ratio") {
    fields.Fail("height_type", "\"" + VisibleText(typeText) + "\" is neither ratio nor difference");
  }
  const bool ratio = type == ValueCorrection::Type::Ratio;
  const double high = HeightCorrectionValue(fields, "high_height", ratio);
  const double low = HeightCorrectionValue(fields, "low_height", ratio);
  return TideOffsets(highMinutes, {type, high}, lowMinutes, {type, low});
}

EventOffsets ReadCurrent(RowFields& fields) {
  const double slackBeforeFlood =
      fields.Number("slack_before_flood_time", -MostMinutes, MostMinutes);
  const double maxFlood = fields.Number("flood_time", -MostMinutes, MostMinutes);
  const double slackBeforeEbb = fields.Number("slack_before_ebb_time", -MostMinutes, MostMinutes);
  const double maxEbb = fields.Number("ebb_time", -MostMinutes, MostMinutes);
  const double floodRatio = fields.Number("flood_ratio", 0, 100);
  const double ebbRatio = fields.Number("ebb_ratio", 0, 100);
  // Six doubles in a row: the compiler would not notice two swapped, so keep the four times first,
  // then the two ratios.
  return CurrentOffsets(slackBeforeFlood, maxFlood, slackBeforeEbb, maxEbb, floodRatio, ebbRatio);
}

}  // namespace

void CheckSubordinateHeader(const CsvRecord& header, const std::string& fileName) {
  // The count comes first because the loop below indexes fields up to 17 + 11 = 28.
  if (header.fields.size() != SubordinateColumns) {
    throw CatalogueError(
        fileName, header.line,
        "not a subordinate stations header: " + std::to_string(header.fields.size()) +
            " columns instead of " + std::to_string(SubordinateColumns));
  }
  CheckDescriptionHeader(header, fileName);
  for (std::size_t c = 0; c < OffsetColumns.size(); ++c) {
    // The index counts from 0 but the message from 1: a wrong "reference" is at index 17 and
    // reported as column 18.
    if (header.fields[17 + c] != OffsetColumns[c]) {
      throw CatalogueError(fileName, header.line,
                           "not a subordinate stations header: column " + std::to_string(18 + c) +
                               " is \"" + std::string(header.fields[17 + c]) + "\", not \"" +
                               std::string(OffsetColumns[c]) + "\"");
    }
  }
}

void ReadSubordinateRow(const CsvRecord& row, const std::string& fileName,
                        CatalogueStation& station) {
  RequireFieldCount(row, fileName, SubordinateColumns);
  RowFields fields(row, fileName);
  // Has to precede the checks below, which look at the station's z0, id and kind.
  ReadDescription(fields, station);
  if (station.z0) fields.Fail("z0", "is given: a subordinate station has its reference's");
  SubordinateOffsets offsets;
  offsets.referenceId = fields.Text("reference", true);
  if (offsets.referenceId == station.id) fields.Fail("reference", "is the station itself");
  if (station.kind == CatalogueKind::Tide) {
    offsets.differences = ReadTide(fields);
    // Arguments are count, then first: this covers entries 6 to 11, and the (5, 1) below covers
    // entries 1 to 5.
    ExpectEmpty(fields, 6, 6);
  } else {
    // A reference without a readable bin leaves depthBin empty and is not an error here.
    offsets.depthBin = DepthBin(offsets.referenceId);
    ExpectEmpty(fields, 5, 1);
    offsets.differences = ReadCurrent(fields);
  }
  station.subordinate = std::make_shared<const SubordinateOffsets>(std::move(offsets));
}

}  // namespace tide
