#pragma once

#include <string_view>

#include "console/console.hpp"
#include "console/echo_output.hpp"
#include "station/station_data.hpp"

namespace tide {

// The heading lines that the products share.

// The screen heading and, with echo, the printed title: from the printer's own
// column, or tabbed to printedTitleColumn when one is given; then a blank line,
// the station name and a blank line on both.
void WriteStationTitle(EchoOutput& out, Console& console, const StationData& station,
                       int printedTitleColumn = 0);

// "LOCAL STANDARD TIME - ..." and a blank line.
void WriteLocalTimeLine(EchoOutput& out);

// The flood label, the flood azimuth, the ebb label and the ebb azimuth in
// successive print zones, then a line end.
void WriteAzimuthLine(EchoOutput& out, const StationData& station, std::string_view floodLabel,
                      std::string_view ebbLabel);

// The caption block of the hourly table, the plot and the given times: the
// units line and a blank line, the local time line and, for a current station,
// the azimuths at flood (+) and ebb (-).
void WriteCaption(EchoOutput& out, const StationData& station, std::string_view unitsLine);

// The top of the plot and of the given times: the station title, the quit hint,
// and from row 5 the caption with "CURRENTS IN KNOTS." or "HEIGHTS IN FEET.".
void WriteValuesPageTop(EchoOutput& out, Console& console, const StationData& station);

}  // namespace tide
