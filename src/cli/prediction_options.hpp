#pragma once

#include <array>
#include <optional>
#include <string>

#include "command_kit/argument_reader.hpp"
#include "station_service/station_request.hpp"

namespace tide {

// The options every prediction command shares (events, hourly, at; the graph
// takes them too): the clock of the times and the units of the values, which
// the station layer takes as they are, whether to say which station words
// chose, and for a position the kind of the nearest station.
struct PredictionOptions : StationRequest {
  bool quiet = false;           // no line saying which station words chose
  bool nearestCurrent = false;  // --kind current: a position's nearest current station
};

inline constexpr std::array<OptionRule, 8> SharedPredictionRules{{
    {"datum", true},
    {"kind", true},
    {"quiet", false, 'q'},
    {"standard-time", false},
    {"units", true},
    {"utc", false},
    {"zone", true},
    {"utc-offset", true},
}};

// Checks the values that need no station: --units is ft, feet, m, metres or
// meters (given back as "feet" or "metres"), --utc, --zone and
// --standard-time are not two of them given, --utc-offset is a number of hours from -12
// to +14 in whole minutes, --kind is tide or current. Throws UsageError
// naming the option.
PredictionOptions ReadPredictionOptions(const ReadArguments& args);

}  // namespace tide
