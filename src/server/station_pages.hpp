#pragma once

#include "server/site.hpp"

namespace tide {

// The pages of the server, whose tables are the commands' own (the events
// command's HTML table): the home page, a search's results, and a station's
// page for a day (today, in the station's own time, when `date` is empty).
// Each is whole without the page's script: the script adds the tide now, the
// month, the nearby stations and the map.
PageRenderer MakeStationPages();

}  // namespace tide
