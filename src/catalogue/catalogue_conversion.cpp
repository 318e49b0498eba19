/*
 * Turns one catalogue station into station file values, then the file's bytes, then the data a
 * load of them gives. StationFileBytes formats what ToStationFileValues returns, and ToStationData
 * loads those bytes, so the refusal of a subordinate station in the first reaches callers of the
 * other two as the same StationFileError.
 */
#include "catalogue/catalogue_conversion.hpp"

#include "catalogue/published_constants.hpp"
#include "station/station_loader.hpp"

namespace tide {

namespace {

bool IsCurrent(const CatalogueStation& station) {
  return station.kind == CatalogueKind::Current;
}

}  // namespace

StationFileValues ToStationFileValues(const CatalogueStation& station,
                                      std::optional<double> utcOffsetHours) {
  // A subordinate's row has no constants: a file of it would be empty, or,
  // given its reference's, the reference's tide under its name.
  if (station.subordinate) {
    throw StationFileError(SubordinateDescription(station) +
                           ", which a station data file cannot hold");
  }
  const AmplitudeUnits units = IsCurrent(station) ? AmplitudeUnits::Knots : AmplitudeUnits::Metres;
  // An offset of 0 passed in counts as given; only an absent one falls back to the station's. It
  // enters the epochs alone, not Z0 or the amplitudes.
  const double offset = utcOffsetHours.value_or(station.standardOffsetHours);
  StationFileValues values;
  values.name = StationNameLine(station);
  values.kind = IsCurrent(station) ? 1 : 0;
  values.z0 = FileAmplitude(station.z0.value_or(0), units);
  values.floodAzimuth = station.floodDirection.value_or(0);
  values.ebbAzimuth = station.ebbDirection.value_or(0);
  for (int k = 1; k <= ConstituentCount; ++k) {
    // Both halves are needed; otherwise the entry keeps its initial value from StationFileValues.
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
  // A refusal arrives as an outcome, and is thrown here so that refused data is not returned.
  if (outcome.refused) throw StationFileError(station.id + ": " + outcome.message);
  return data;
}

}  // namespace tide
