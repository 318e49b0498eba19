#pragma once

#include <array>
#include <optional>
#include <string>

#include "command_kit/argument_reader.hpp"

namespace tide {

// The options every prediction command shares (events, hourly, at; the graph
// takes them too): the clock of the times and the units of the values.
struct CaseOptions {
  std::optional<std::string> units;  // "feet" or "metres" (heights only), as spelled in any way
                                     // UnitSpellings allows
  bool utc = false;
  std::optional<std::string> zone;       // a tzdata name, or "auto"
  std::optional<double> utcOffsetHours;  // the station's standard time
  bool quiet = false;                    // no line saying which station words chose
  bool standardTime = false;             // the station's standard time, as the dialog's
  std::optional<std::string> datum;      // heights above this datum of the station's
};

inline constexpr std::array<OptionRule, 7> CaseOptionRules{{
    {"datum", true},
    {"quiet", false},
    {"standard-time", false},
    {"units", true},
    {"utc", false},
    {"zone", true},
    {"utc-offset", true},
}};

// Checks the values that need no station: --units is ft, feet, m, metres or
// meters (given back as "feet" or "metres"), --utc, --zone and
// --standard-time are not two of them given, --utc-offset is a number of hours from -12
// to +14 in whole minutes. Throws UsageError naming the option.
CaseOptions ReadCaseOptions(const ReadArguments& args);

}  // namespace tide
