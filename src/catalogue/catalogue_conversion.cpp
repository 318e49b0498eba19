#include "catalogue/catalogue_conversion.hpp"

#include "catalogue/published_constants.hpp"
#include "station/item_reader.hpp"
#include "station/station_file_words.hpp"

namespace tide {

namespace {

bool IsCurrent(const CatalogueStation& station) {
  return station.kind == CatalogueKind::Current;
}

// A value of the file as the loader reads it from what the file writes
// (`written`, on line `line`): the file's decimal rounding, applied once, and
// the loader's own reading of a number, so the value is the double a load of
// the written file gives. A value the file cannot write as a number (not
// finite) is refused as the loader refuses it.
double AsLoaded(const std::string& written, int line, const CatalogueStation& station) {
  const std::optional<double> value = ParseNumber(written);
  if (!value) {
    throw StationFileError(station.id + ": " +
                           StationFileScreenText(StationFileProblem::BadNumber, line));
  }
  return *value;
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
  const StationFileValues values = ToStationFileValues(station, utcOffsetHours);
  // The name as the file holds it, refused where it cannot.
  const NameLine name = QuoteForItemReader(values.name);
  if (!name.error.empty()) throw StationFileError(name.error);
  StationData data;
  data.name = values.name;
  data.floodAzimuth = AsLoaded(FileNumberText(values.floodAzimuth, AzimuthDecimals), 1, station);
  data.ebbAzimuth = AsLoaded(FileNumberText(values.ebbAzimuth, AzimuthDecimals), 1, station);
  data.z0 = AsLoaded(FileNumberText(values.z0, AmplitudeDecimals), 2, station);
  data.kind = values.kind;
  for (int k = 1; k <= ConstituentCount; ++k) {
    const int line = 2 + k;
    data.amplitude[k] =
        AsLoaded(FileNumberText(values.amplitude[k], AmplitudeDecimals), line, station);
    const bool absent = values.amplitude[k] == 0 && values.epoch[k] == 0;
    // Held negated, as the loader holds it.
    data.epoch[k] = -(absent ? 0.0 : AsLoaded(FileEpochText(values.epoch[k]), line, station));
  }
  return data;
}

}  // namespace tide
