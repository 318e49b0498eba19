#pragma once

namespace tide {

// The paragraphs of --help that every prediction command (events, hourly, at,
// graph) shows alike, to be joined into its usage with JoinText.

// The STATION operand.
inline constexpr char StationOperandHelp[] =
    "  STATION              a station data file, a catalogue id (noaa/8443970),\n"
    "                       words (Boston, woods hole): the catalogue station\n"
    "                       that alone matches them best, or a position\n"
    "                       (42.36,-71.05): the nearest reference station\n";

// FROM and TO of the commands over a range of days.
inline constexpr char DateOperandsHelp[] =
    "  FROM                 YYYY-MM-DD (or YYYY/MM/DD), today, tomorrow or\n"
    "                       yesterday; default today, the station's own day\n"
    "  TO                   a date as FROM, or a span after FROM: +7d (FROM and\n"
    "                       the six days after it), +2w, +1m; default FROM\n";

// The prediction options, the last of the list, and what the times are.
inline constexpr char PredictionOptionsHelp[] =
    "  --units UNITS        ft (feet) or m (metres, meters), for heights; default\n"
    "                       the station's own: feet for NOAA, metres for others\n"
    "  --datum NAME         heights above this datum of the station (MLLW, MSL,\n"
    "                       LAT, NAVD88, ...); default its chart datum\n"
    "  --standard-time      times in the station's local standard time\n"
    "  --utc                times in UTC\n"
    "  --zone NAME          civil time of a tzdata zone, daylight saving included;\n"
    "                       auto: the catalogue station's own zone\n"
    "  --utc-offset HOURS   the station's standard time (e.g. -5), for --utc and\n"
    "                       --zone with a station file\n"
    "  --kind KIND          for a position: the nearest tide (default) or current\n"
    "                       station\n"
    "  -q, --quiet          do not say which station the words chose\n"
    "\n"
    "A catalogue station's times are its own civil time (daylight saving\n"
    "included), a station file's its local standard time, unless --standard-time,\n"
    "--utc or --zone is given.\n";

}  // namespace tide
