#include "station_service/station_model.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "astro/constituent_arguments.hpp"
#include "astro/standard_constituents.hpp"
#include "catalogue/published_constants.hpp"
#include "engine/harmonic_year_model.hpp"
#include "engine/subordinate_model.hpp"
#include "engine/yearly_case_model.hpp"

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

// The general model's constants of a catalogue station that publishes a
// constituent outside the 37 that the model knows (and a nonzero amplitude of
// it); nothing for every other station. A published name the model does not
// know (TICON's third-degree 3L2 and 3N2, its R3 and T3, Kartverket's M(KS)2 and a few more,
// whose arguments nothing documents) is left out, as is a second spelling of one
// already taken.
std::optional<std::vector<HarmonicYearModel::Constant>> GeneralConstants(
    const ResolvedStation& resolved) {
  // In the station data's units, as the case's: metres become feet, knots stay.
  const double factor = IsCurrentStation(resolved.data) ? 1.0 : 1.0 / MetresPerFoot;
  std::vector<HarmonicYearModel::Constant> constants;
  std::vector<const StandardConstituent*> taken;
  bool beyond37 = false;
  for (const PublishedConstituent& published : resolved.constituents) {
    if (IsOtherWithParentheses(published.name)) continue;
    const StandardConstituent* c = FindStandardConstituent(published.name);
    if (c == nullptr) continue;
    bool repeated = false;
    for (const StandardConstituent* t : taken) repeated = repeated || t == c;
    if (repeated) continue;
    taken.push_back(c);
    constants.push_back({published.name, published.amplitude * factor, published.phase});
    if (published.amplitude != 0 && !IsOneOfThe37(c)) beyond37 = true;
  }
  if (!beyond37) return std::nullopt;
  return constants;
}

// A catalogue station with more than the 37, by the general model; its mean
// level is the station file's, as the case's.
std::unique_ptr<TideModel> MakeGeneralModel(const ResolvedStation& station,
                                            std::vector<HarmonicYearModel::Constant> constants,
                                            int firstYear, int lastYear) {
  const StationData& data = station.data;
  return std::make_unique<HarmonicYearModel>(std::move(constants), data.kind, data.z0, firstYear,
                                             lastYear);
}

}  // namespace

std::unique_ptr<TideModel> MakeStationModel(const ResolvedStation& station,
                                            std::optional<int> standardOffsetSeconds, int firstYear,
                                            int lastYear) {
  if (station.subordinate) return MakeSubordinateModel(station, firstYear, lastYear);
  if (std::optional<std::vector<HarmonicYearModel::Constant>> constants =
          GeneralConstants(station)) {
    return MakeGeneralModel(station, std::move(*constants), firstYear, lastYear);
  }
  return std::make_unique<YearlyCaseModel>(station.data, standardOffsetSeconds.value_or(0),
                                           firstYear, lastYear);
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
  const std::optional<std::vector<HarmonicYearModel::Constant>> constants =
      GeneralConstants(station);
  if (!constants) return std::nullopt;
  int used = 0;
  for (const HarmonicYearModel::Constant& c : *constants) used += c.amplitude != 0 ? 1 : 0;
  return used;
}

}  // namespace tide
