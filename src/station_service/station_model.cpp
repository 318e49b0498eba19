#include "station_service/station_model.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "astro/constituent_arguments.hpp"
#include "astro/standard_constituents.hpp"
#include "core/metres_per_foot.hpp"
#include "engine/agency_convention.hpp"
#include "engine/case_formulas.hpp"
#include "engine/subordinate_model.hpp"
#include "engine/year_model.hpp"

namespace tide {

namespace {

bool IsOneOfThe37(const StandardConstituent* constituent) {
  for (int k = 1; k <= ConstituentCount; ++k)
    if (FindStandardConstituent(ConstituentNames()[k]) == constituent) return true;
  return false;
}

// The lookup ignores parentheses, as the 37's own spellings have them ("(MK)3"),
// but the catalogue keeps them in its other names only where they make another
// constituent (Kartverket's M(KS)2 is not MKS2), which the model does not know.
bool IsOtherWithParentheses(const std::string& name) {
  if (name.find('(') == std::string::npos) return false;
  for (int k = 1; k <= ConstituentCount; ++k)
    if (ConstituentNames()[k] == name) return false;
  return true;
}

// The general model's constants of a catalogue station, as published; nothing
// for a station data file, which the case of each year predicts by the
// dialog's formulas. A published name the model does not know (TICON's
// third-degree 3L2 and 3N2, its R3 and T3, Kartverket's M(KS)2 and a few more,
// whose arguments nothing documents) is left out, as is a second spelling of
// one already taken.
std::optional<std::vector<AgencyConvention::Constant>> GeneralConstants(
    const ResolvedStation& resolved) {
  if (resolved.fromFile || resolved.constituents.empty()) return std::nullopt;
  // In the station data's units, as the case's: metres become feet, knots stay.
  const double factor = IsCurrentStation(resolved.data) ? 1.0 : 1.0 / MetresPerFoot;
  std::vector<AgencyConvention::Constant> constants;
  std::vector<const StandardConstituent*> taken;
  for (const PublishedConstituent& published : resolved.constituents) {
    if (IsOtherWithParentheses(published.name)) continue;
    const StandardConstituent* c = FindStandardConstituent(published.name);
    if (c == nullptr) continue;
    bool repeated = false;
    for (const StandardConstituent* t : taken) repeated = repeated || t == c;
    if (repeated) continue;
    taken.push_back(c);
    constants.push_back({published.name, published.amplitude * factor, published.phase});
  }
  return constants;
}

// The form of M1 the publishing agency's analysis used: NOAA predicts its M1
// with Schureman's argument (its published tables agree with it to a few
// thousandths of a foot at Everett, 0.07 ft off with the other form); the
// other agencies' analyses do not say, and keep the form of the dialog's
// formulas.
M1Argument AgencyM1(const ResolvedStation& resolved) {
  if (resolved.catalogueId && resolved.catalogueId->starts_with("noaa/"))
    return M1Argument::Schureman;
  return M1Argument::PerigeeInArgument;
}

// A catalogue station, by the general model; its mean level is the station
// file's, as the case's.
std::unique_ptr<TideModel> MakeGeneralModel(const ResolvedStation& station,
                                            std::vector<AgencyConvention::Constant> constants,
                                            int firstYear, int lastYear) {
  const StationData& data = station.data;
  return std::make_unique<YearModel>(
      AgencyConvention(std::move(constants), CurveKindOf(data.kind), data.z0, AgencyM1(station)),
      firstYear, lastYear);
}

}  // namespace

std::unique_ptr<TideModel> MakeStationModel(const ResolvedStation& station,
                                            std::optional<int> standardOffsetSeconds, int firstYear,
                                            int lastYear) {
  if (station.subordinate) return MakeSubordinateModel(station, firstYear, lastYear);
  if (std::optional<std::vector<AgencyConvention::Constant>> constants =
          GeneralConstants(station)) {
    return MakeGeneralModel(station, std::move(*constants), firstYear, lastYear);
  }
  return std::make_unique<YearModel>(
      CaseFormulas(station.data, standardOffsetSeconds.value_or(0)), firstYear, lastYear);
}

std::unique_ptr<TideModel> MakeSubordinateModel(const ResolvedStation& station, int firstYear,
                                                int lastYear) {
  const SubordinateReference& reference = *station.subordinate;
  // The reference in its own standard time, which its constants are for.
  const ResolvedStation& resolved = *reference.station;
  const auto offset =
      static_cast<int>(std::lround(resolved.standardOffsetHours.value_or(0) * 3600));
  // Its events are wanted up to a day and the time differences beyond the span.
  return std::make_unique<SubordinateModel>(
      MakeStationModel(resolved, offset, firstYear - 1, lastYear + 1), reference.offsets);
}

std::optional<int> GeneralModelConstituents(const ResolvedStation& station) {
  const std::optional<std::vector<AgencyConvention::Constant>> constants =
      GeneralConstants(station);
  if (!constants) return std::nullopt;
  int used = 0;
  bool beyond37 = false;
  for (const AgencyConvention::Constant& c : *constants) {
    if (c.amplitude == 0) continue;
    ++used;
    beyond37 = beyond37 || !IsOneOfThe37(FindStandardConstituent(c.name));
  }
  // A station of the 37 alone says nothing, as the station file of the same
  // constants does.
  if (!beyond37) return std::nullopt;
  return used;
}

}  // namespace tide
