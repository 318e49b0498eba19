#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

// The operands of a prediction command as they were typed, without quotes:
// STATION may be several words ("Sydney Fort Denison", "Boston, MA"); they
// run until the first word that starts what follows the station (a date, a
// span, a day word or a time). A first word that is a catalogue id or a
// station file is the station alone.
struct StationOperands {
  std::string station;              // the station's words joined by blanks
  std::size_t stationWords = 0;     // how many operands they were
  std::vector<std::string> others;  // the operands after them
};

// Whether a word has the shape of a date or a date and time: a digit first,
// then digits and the separators of dates and times ("2027-01-05",
// "2027/01/05/10:00", "10:00"); it is read as one, never as a station's word.
bool HasDateShape(std::string_view word);

// Whether a word has the shape of a span, with or without its plus ("+7d",
// "7d", "+2w", "+1m"), or begins with a plus.
bool HasSpanShape(std::string_view word);

// Whether a word starts the dates of `events`, `hourly` and `graph`: a date,
// a span, today, tomorrow or yesterday.
bool StartsDayOperands(std::string_view word);

// Whether a word starts the DATETIMEs of `at`: a date or a time, or now.
bool StartsTimeOperands(std::string_view word);

// Whether the word names a station file where the dialog looks for one (the
// current folder, then the installed stations).
bool IsStationFileName(const std::string& word);

// Splits `operands` (at least one) into the station's words and the rest.
StationOperands SplitStationOperands(std::span<const std::string> operands,
                                     bool (*startsOthers)(std::string_view));

// A usage error's message with what was read as STATION when that was more
// than one word (`words`), so that a word taken for the station shows there.
std::string WithStationRead(const std::string& message, std::string_view station,
                            std::size_t words);

}  // namespace tide
