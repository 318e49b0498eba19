/*
 * Turns a turning point's case time into a time of day under the right date label and writes it.
 */
#include "products/turning_point_print.hpp"

#include <cmath>

#include "console/number_format.hpp"
#include "products/date_label.hpp"

namespace tide {

std::string TurningPointText(double timeOfDay, double value) {
  const double hours = std::floor(timeOfDay);
  const double minutes = std::floor((timeOfDay - hours) * 60);
  return "     " + TwoCharacterForm(static_cast<int>(hours)) + ":" +
         TwoCharacterForm(static_cast<int>(minutes)) + FormatPicture("####.#", value);
}

void PrintTurningPoint(EchoOutput& out, DayCursor& cursor, CaseHours t, double value) {
  // The addend is about half a minute, so the later cut to whole minutes rounds.
  double timeOfDay = t - cursor.hourOffset + MinuteRoundingAddend;
  if (timeOfDay > 24) {
    AdvanceDay(cursor);
    PrintDateLabel(out, cursor);
    // Taken again from the new day's offset: 23.995 becomes 24.00333, then 0.00333, printed as
    // 00:00.
    timeOfDay = t - cursor.hourOffset + MinuteRoundingAddend;
  }
  out.Text(TurningPointText(timeOfDay, value));
}

}  // namespace tide
