#pragma once

#include <optional>
#include <string>

namespace tide {

// What a front end asks of a station beyond naming it: the clock of its times
// and the units of its values. Checked by the front end that read it (the
// command line's options, a request's parameters); see ChooseDisplayZone and
// ChooseUnits for what each means.
struct StationRequest {
  std::optional<std::string> units;      // "feet" or "metres" (heights only)
  bool utc = false;                      // times in UTC
  std::optional<std::string> zone;       // a tzdata name, or "auto"
  std::optional<double> utcOffsetHours;  // the station's standard time
  bool standardTime = false;             // the station's standard time, as the dialog's
  std::optional<std::string> datum;      // heights above this datum of the station's
  // Only catalogue stations, by id or words: never a file of this machine
  // (a server's requests come from outside and must not name its files).
  bool catalogueOnly = false;
};

}  // namespace tide
