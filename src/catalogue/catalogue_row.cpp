/*
 * Checks the header of a station CSV file and turns its data rows into CatalogueStation values.
 * The header is compared by position, first the 17 description columns, then an amplitude and a
 * phase column for each constituent. ReadCatalogueRow itself checks only the number of fields, so
 * the header has to be checked before any row is read. The description functions stand apart from
 * the constituents because subordinates.csv starts with the same columns.
 */
#include "catalogue/catalogue_row.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/constituent_spellings.hpp"
#include "catalogue/text_folding.hpp"
#include "catalogue/visible_text.hpp"
#include "core/amplitude_bound.hpp"

namespace tide {

namespace {

// The order is the file's column order, since CheckDescriptionHeader compares entry c with header
// field c.
constexpr std::array<std::string_view, CatalogueDescriptionColumns> DescriptionColumns{
    "id",       "name",      "locality", "region",    "region_code", "country",
    "latitude", "longitude", "kind",     "time_zone", "utc_offset",  "datum",
    "z0",       "flood",     "ebb",      "source",    "licence"};

CatalogueKind KindValue(RowFields& fields) {
  const std::string kind = fields.Text("kind", true);
  if (kind == "tide") return CatalogueKind::Tide;
  if (kind == "current") return CatalogueKind::Current;
  fields.Fail("kind", "\"" + VisibleText(kind) + "\" is neither tide nor current");
}

void ReadConstituents(RowFields& fields, CatalogueStation& station) {
  for (int k = 1; k <= ConstituentCount; ++k) {
    // Columns are looked up and reported under the first spelling, whichever accepted spelling the
    // header used.
    const std::string_view name = ConstituentSpellings[k].spellings[0];
    const std::optional<double> amplitude =
        fields.OptionalNumber({name, "_amplitude"}, 0, LargestAmplitudeMetres);
    const std::optional<double> phase = fields.OptionalNumber({name, "_phase"}, -1e6, 1e6);
    station.amplitude.Set(k, amplitude);
    station.phase.Set(k, phase);
    // Presence is compared, not value: amplitude 0 with phase 0 is a complete pair, while an empty
    // amplitude with phase 0 is refused.
    if (amplitude.has_value() != phase.has_value()) {
      fields.Fail({name, ""}, "has an amplitude or a phase without the other");
    }
  }
}

// Whether the two columns of constituent k are named as the generator names
// them: one of its spellings, then "_amplitude" and "_phase". Compared in
// place, as the usual header is; any other naming is checked in full.
bool NamedAsWritten(std::string_view amplitude, std::string_view phase, int k) {
  constexpr std::string_view AmplitudeEnd = "_amplitude", PhaseEnd = "_phase";
  if (!amplitude.ends_with(AmplitudeEnd)) return false;
  const std::string_view name = amplitude.substr(0, amplitude.size() - AmplitudeEnd.size());
  const auto& spellings = ConstituentSpellings[k].spellings;
  // Unused spelling slots are empty views, so without the test for an empty name a bare
  // "_amplitude" would match one. The three phase tests together mean equality with name +
  // "_phase" without building a string: for "LAMBDA2" the phase column must have 7 + 6 = 13
  // characters, start with the name and end with "_phase".
  return !name.empty() && std::find(spellings.begin(), spellings.end(), name) != spellings.end() &&
         phase.size() == name.size() + PhaseEnd.size() && phase.starts_with(name) &&
         phase.ends_with(PhaseEnd);
}

}  // namespace

// Columns after the 17th are not looked at, so a file may add its own. A header that ends early
// fails at its first missing column, shown as "".
void CheckDescriptionHeader(const CsvRecord& header, const std::string& fileName) {
  for (std::size_t c = 0; c < DescriptionColumns.size(); ++c) {
    if (c >= header.fields.size() || header.fields[c] != DescriptionColumns[c]) {
      throw CatalogueError(fileName, header.line,
                           "not a station catalogue header: column " + std::to_string(c + 1) +
                               " is \"" +
                               std::string(c < header.fields.size() ? header.fields[c] : "") +
                               "\", not \"" + std::string(DescriptionColumns[c]) + "\"");
    }
  }
}

void CheckCatalogueHeader(const CsvRecord& header, const std::string& fileName) {
  const auto fail = [&](const std::string& what) {
    throw CatalogueError(fileName, header.line, "not a station catalogue header: " + what);
  };
  // Must come first: the loop below indexes the header up to its last column without a bounds
  // check.
  if (header.fields.size() != CatalogueColumns) {
    fail(std::to_string(header.fields.size()) + " columns instead of " +
         std::to_string(CatalogueColumns));
  }
  CheckDescriptionHeader(header, fileName);
  for (int k = 1; k <= ConstituentCount; ++k) {
    // Counted from 0: constituent 1 is at 17 and 18, constituent 37 at 89 and 90, the last of 91
    // columns. The messages count from 1.
    const std::size_t c = CatalogueDescriptionColumns + 2 * static_cast<std::size_t>(k - 1);
    if (NamedAsWritten(header.fields[c], header.fields[c + 1], k)) continue;
    const std::string amplitude(header.fields[c]);
    const std::string_view phase = header.fields[c + 1];
    // Without an underscore rfind gives npos and the whole text is kept; the ends_with test below
    // then refuses it.
    const std::string name = amplitude.substr(0, amplitude.rfind('_'));
    const std::string constituent(ConstituentSpellings[k].spellings[0]);
    // The slower path allows any spelling that FindConstituent takes for k, so a known constituent
    // in the wrong place still fails.
    if (!amplitude.ends_with("_amplitude") || FindConstituent(name) != k) {
      fail("column " + std::to_string(c + 1) + " is \"" + VisibleText(amplitude) +
           "\", not the amplitude of " + constituent);
    }
    // The phase column is named apart: a stray CR at the end of the header
    // is in it, not in the amplitude's.
    if (phase != name + "_phase") {
      // Also reached when the phase column spells the same constituent differently:
      // "mk3_amplitude" needs "mk3_phase", not "MK3_phase".
      fail("column " + std::to_string(c + 2) + " is \"" + VisibleText(phase) +
           "\", not the phase of " + constituent);
    }
  }
}

void ReadCatalogueRow(const CsvRecord& row, const std::string& fileName, CatalogueContent content,
                      CatalogueStation& station) {
  // Checked before any field is read, so a row with a lost or extra comma is reported by its
  // count, not by a value that slid into another column.
  RequireFieldCount(row, fileName, CatalogueColumns);
  RowFields fields(row, fileName);
  ReadDescription(fields, station);
  // For Descriptions the station's amplitude and phase are left as passed in, not cleared.
  // Constants and Everything do the same here, as the other constituents are not in this row.
  if (content != CatalogueContent::Descriptions) ReadConstituents(fields, station);
}

// Sets only what the 17 columns hold; shortId, extraConstituents and subordinate keep what they
// had. A fault throws midway and leaves the station partly filled.
void ReadDescription(RowFields& fields, CatalogueStation& station) {
  station.line = fields.Line();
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
  // An empty field stays distinct from a written 0 here; ToStationFileValues later takes both as
  // 0.
  station.z0 = fields.OptionalNumber("z0", -1e6, 1e6);
  station.floodDirection = fields.OptionalNumber("flood", -360, 360);
  station.ebbDirection = fields.OptionalNumber("ebb", -360, 360);
  station.source = fields.Text("source", false);
  station.licence = fields.Text("licence", false);
}

}  // namespace tide
