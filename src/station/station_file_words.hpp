#pragma once

#include <string>
#include <string_view>

namespace tide {

// Why the program does not use a station file, as the dialog's screen says it
// and in plain words. The dialog shows the screen text; the plain words are
// the line that the dialog writes after a fatal failure and that every
// command writes for a file it refuses, so that both say the same thing.
enum class StationFileProblem {
  NotEnoughData,   // shorter than the smallest station file
  BadNumber,       // an item that is not a number (names its line)
  BadStationKind,  // a kind below 0 (names its line)
  EndsEarly,       // ends before its last item: Failure 62, no screen text
};

// "BAD NUMBER IN LINE 7 OF FILE - HIT ANY KEY TO CONTINUE"; `line` is used by
// the problems that name one.
std::string StationFileScreenText(StationFileProblem problem, int line);

// "bad number in line 7 of the file".
std::string StationFileReason(StationFileProblem problem, int line);

// The one line naming the file: "cannot read the station file BAD.TXT: " and
// the reason ("bad number in line 7 of the file", or a reason of the system's
// such as "it is a folder").
std::string CannotReadStationFile(std::string_view fileName, std::string_view reason);

}  // namespace tide
