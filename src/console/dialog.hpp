#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/console.hpp"

namespace tide {

inline constexpr int MaxAnswerLength = 255;

// Line input: shows the prompt with nothing added, reads keys (echoed, with
// Backspace) until Enter, then drops leading blanks and tabs and trailing
// blanks; an answer in double quotes is the text between them. A comma outside
// quotes, or anything after the closing quote, refuses the line with
// "?Redo from start" and asks again. Without stayOnLine Enter moves to column 1
// of the next row; with it the cursor stays behind the typed text.
std::string ReadLine(Console& console, std::string_view prompt, bool stayOnLine = false);

// Reads one decimal number ("" gives 0); anything else is refused like a comma.
double ReadNumber(Console& console, std::string_view prompt);

// Reads one decimal number above 0; an empty answer, 0 and negative numbers
// are refused like any answer that is not a number.
double ReadPositiveNumber(Console& console, std::string_view prompt);

// The cleaning of one typed line; nullopt when the line must be refused.
std::optional<std::string> CleanAnswer(std::string_view typed);

// Yes when the first character is Y or y.
bool IsYesAnswer(std::string_view answer);
bool AskYesNo(Console& console, std::string_view prompt);

// Clear the screen; "TIDE PREDICTION PROGRAM" at row 1 column 20, the heading
// date in the next zone (columns 57 to 66), line end.
void DrawScreenHeading(Console& console);
// The same two items on the printer from its column, then a line end.
void PrintHeading(Console& console);

// "TYPE 'Q' TO QUIT." at row 25, column 27, no line end.
void ShowQuitHint(Console& console);
// Polls once: true for Q or q (other keys are thrown away). On true, a form
// feed goes to the printer when printerEcho is set.
bool PollQuit(Console& console, bool printerEcho);
// "HIT ANY KEY TO CONTINUE." at row 25 and the given column, then a key.
void WaitContinue(Console& console, int column = 27);
// Waits for any key and throws it away.
void WaitKey(Console& console);

}  // namespace tide
