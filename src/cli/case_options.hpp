#pragma once

#include <array>
#include <optional>
#include <string>

#include "command_kit/argument_reader.hpp"

namespace tide {

// The options every prediction command shares (events, hourly, at; the graph
// takes them too): the clock of the times and the units of the values.
struct CaseOptions {
  std::optional<std::string> units;  // "feet" or "metres" (heights only)
  bool utc = false;
  std::optional<std::string> zone;       // a tzdata name, or "auto"
  std::optional<double> utcOffsetHours;  // the station's standard time
};

inline constexpr std::array<OptionRule, 4> CaseOptionRules{{
    {"units", true},
    {"utc", false},
    {"zone", true},
    {"utc-offset", true},
}};

// Checks the values that need no station: --units is feet or metres, --utc
// and --zone are not both given, --utc-offset is a number of hours from -12
// to +14 in whole minutes. Throws UsageError naming the option.
CaseOptions ReadCaseOptions(const ReadArguments& args);

}  // namespace tide
