/*
 * Composes the text lines of a graph's caption from the station record, the options and the dates.
 * GraphCaption puts the pieces together, while the helpers each choose one wording by testing the
 * special cases first and falling through to the general one.
 */
#include "graph_command/graph_caption.hpp"

#include <cmath>
#include <optional>
#include <string>

#include "command_kit/value_text.hpp"
#include "graph/day_names.hpp"
#include "station_service/station_model.hpp"
#include "tables/station_levels.hpp"

namespace tide {

namespace {

std::string WhatIsDrawn(const StationRecord& station) {
  const StationData& data = station.station.data;
  if (IsCurrentStation(data)) {
    return "Currents in knots, " + DirectionText("flood", data.floodAzimuth) + " above zero, " +
           DirectionText("ebb", data.ebbAzimuth) + " below";
  }
  if (station.station.heightsFromMeanSeaLevel) {
    const std::string& datum = station.station.datumName;
    return "Heights in " + station.units.name + " relative to mean sea level" +
           (datum.empty() ? "" : " (chart datum " + datum + " has no published offset)");
  }
  // Another datum than the station's own (--datum) is named as it is.
  const std::string& chosen = station.units.datum;
  // True when the heights use the station's own datum, whichever way that is expressed. With
  // datumName "MLLW", a chosen "MLLW" or an empty one reads "chart datum (MLLW)", while a chosen
  // "NAVD88" reads just "NAVD88".
  const bool own =
      chosen.empty() || chosen == StationFileDatum || chosen == station.station.datumName;
  const std::string datum = !own ? chosen
                            : station.station.datumName.empty()
                                ? "the chart datum of the station file"
                                : "chart datum (" + station.station.datumName + ")";
  return "Heights in " + station.units.name + " above " + datum;
}

// ", from 60 constituents" where the general harmonic model draws the curve.
std::string ConstituentsText(const StationRecord& station) {
  const std::optional<int> used = GeneralModelConstituents(station.station);
  return used ? ", from " + std::to_string(*used) + " constituents" : "";
}

std::string ClockText(const StationRecord& station, const PredictionOptions& options) {
  const std::string zone = station.zone.Description();
  // The UTC option is tested before the zone, so it wins even for a station whose zone keeps civil
  // time.
  if (options.utc) return "times in UTC";
  if (station.zone.IsCivil()) return "times in " + zone + " civil time, daylight saving included";
  if (zone == "local standard time") return "times in local standard time";
  return "times in local standard time, " + zone;
}

}  // namespace

std::string UnitAbbreviation(const ValueUnits& units) {
  // Any name other than these two falls through to feet.
  if (units.name == "metres") return "m";
  if (units.name == "knots") return "kn";
  return "ft";
}

std::string DirectionText(const char* what, double degrees) {
  std::string text = std::string(what) + " ";
  // Only an exactly whole direction drops its decimal: 28 gives "28", but 27.96 gives "28.0".
  AppendFixed(text, degrees, degrees == std::round(degrees) ? 0 : 1);
  return text + "\u00b0";
}

std::vector<std::string> GraphCaption(const StationRecord& station,
                                      const PredictionOptions& options,
                                      const DateArguments& dates) {
  std::vector<std::string> caption{station.station.name,
                                   WhatIsDrawn(station) + ConstituentsText(station),
                                   DateSpanText(DayNumberOf(dates.from), DayNumberOf(dates.to)) +
                                       ", " + ClockText(station, options)};
  if (station.station.subordinate) {
    // Goes in at the second place because the name must stay first: the layout gives the first
    // caption line the title's height and the others the smaller caption style's.
    caption.insert(caption.begin() + 1, PredictedFromText(*station.station.subordinate));
  }
  return caption;
}

}  // namespace tide
