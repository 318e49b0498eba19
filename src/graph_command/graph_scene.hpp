#pragma once

#include "cli/date_range.hpp"
#include "cli/prediction_options.hpp"
#include "graph/graph_picture.hpp"
#include "station_service/station_record.hpp"

namespace tide {

// How the picture looks, from the graph command's own options.
struct GraphLook {
  GraphTheme theme = GraphTheme::Light;
  int width = 1200;
  int height = 500;
};

// The picture of a case from FROM 00:00 to the end of TO on the display
// clock: the engine's values at steps of at most a pixel of time, the events
// exactly as `tidepred events` lists them, the displayed clock's days and
// hours, the nights when the station's position is known, and the caption.
// A value too large to draw is a WorkFailure.
GraphPicture BuildGraphPicture(const StationRecord& station, const PredictionOptions& options,
                               const DateArguments& dates, const DateRangeModel& range,
                               const GraphLook& look);

}  // namespace tide
