#include "catalogue/catalogue_conversion.hpp"

#include <algorithm>
#include <cctype>

#include "catalogue/published_constants.hpp"
#include "catalogue/text_folding.hpp"
#include "station/item_reader.hpp"
#include "station/station_loader.hpp"

namespace tide {

namespace {

bool IsCurrent(const CatalogueStation& station) {
  return station.kind == CatalogueKind::Current;
}

bool AllLetters(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
  });
}

// Words joined by single blanks, without the characters a name line should
// not hold: parentheses (the id's are added after), double quotes, control
// characters (a line end or byte 26 would end the name or the file).
std::string CleanWords(const std::string& text) {
  std::string clean;
  for (const char c : text) {
    const bool control = static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    const bool blank = control || c == ' ' || c == '(' || c == ')' || c == '"';
    if (blank && (clean.empty() || clean.back() == ' ')) continue;
    clean += blank ? ' ' : c;
  }
  if (!clean.empty() && clean.back() == ' ') clean.pop_back();
  return clean;
}

}  // namespace

std::string StationNameLine(const CatalogueStation& station) {
  std::string line = CleanWords(station.name);
  const std::string region =
      AllLetters(station.regionCode) ? station.regionCode : CleanWords(station.region);
  if (!region.empty()) line += " " + region;
  if (IsCurrent(station)) line += " CURRENT";
  const std::string id =
      UpperCodePage437(" (" + CleanWords(std::string(station.SourceStationId())) + ")");
  // The item reader keeps 255 characters of a name: the id is what must stay.
  std::string upper = UpperCodePage437(line);
  const std::size_t room = MaximumTextItemLength - std::min(id.size(), MaximumTextItemLength);
  upper.resize(std::min(upper.size(), room));
  return (upper + id).substr(0, MaximumTextItemLength);
}

StationFileValues ToStationFileValues(const CatalogueStation& station,
                                      std::optional<double> utcOffsetHours) {
  const AmplitudeUnits units = IsCurrent(station) ? AmplitudeUnits::Knots : AmplitudeUnits::Metres;
  const double offset = utcOffsetHours.value_or(station.standardOffsetHours);
  StationFileValues values;
  values.name = StationNameLine(station);
  values.kind = IsCurrent(station) ? 1 : 0;
  values.z0 = FileAmplitude(station.z0.value_or(0), units);
  values.floodAzimuth = station.floodDirection.value_or(0);
  values.ebbAzimuth = station.ebbDirection.value_or(0);
  for (int k = 1; k <= ConstituentCount; ++k) {
    if (!station.amplitude[k] || !station.phase[k]) continue;
    values.amplitude[k] = FileAmplitude(*station.amplitude[k], units);
    values.epoch[k] = FileEpoch(*station.phase[k], PhaseReference::Greenwich, offset, k);
  }
  return values;
}

std::string StationFileBytes(const CatalogueStation& station,
                             std::optional<double> utcOffsetHours) {
  return FormatStationFile(ToStationFileValues(station, utcOffsetHours));
}

StationData ToStationData(const CatalogueStation& station, std::optional<double> utcOffsetHours) {
  StationData data;
  const LoadOutcome outcome = LoadStationBytes(StationFileBytes(station, utcOffsetHours), data);
  if (outcome.refused) throw StationFileError(station.id + ": " + outcome.message);
  return data;
}

}  // namespace tide
