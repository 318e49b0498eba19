/*
 * Turns a reason for refusing a station file into text, taking both wordings from one row of a
 * table so that screen and command line cannot drift apart. The two lookup functions pick the row
 * and add a line number where the row asks for one. CannotReadStationFile does no lookup: it joins
 * a file name to whatever reason the caller passes.
 */
#include "station/station_file_words.hpp"

#include <array>

namespace tide {

namespace {

struct ProblemWords {
  StationFileProblem problem;
  std::string_view screen;  // before " IN LINE n OF FILE" when it names a line
  std::string_view plain;   // before " in line n of the file" when it names a line
  bool namesLine;
};

constexpr std::array<ProblemWords, 4> Table{{
    {StationFileProblem::NotEnoughData, "NOT ENOUGH DATA IN FILE", "not enough data in the file",
     false},
    {StationFileProblem::BadNumber, "BAD NUMBER", "bad number", true},
    {StationFileProblem::BadStationKind, "BAD STATION KIND", "bad station kind", true},
    {StationFileProblem::EndsEarly, "",
     "it ends before all of its items are read (see tidepred-station check)", false},
}};

// A problem without a row gets the first row's words, so a new enumerator needs a row of its own
// to be named correctly.
const ProblemWords& WordsOf(StationFileProblem problem) {
  for (const ProblemWords& words : Table) {
    if (words.problem == problem) return words;
  }
  return Table.front();
}

}  // namespace

std::string StationFileScreenText(StationFileProblem problem, int line) {
  const ProblemWords& words = WordsOf(problem);
  std::string text(words.screen);
  if (words.namesLine) text += " IN LINE " + std::to_string(line) + " OF FILE";
  return text + " - HIT ANY KEY TO CONTINUE";
}

std::string StationFileReason(StationFileProblem problem, int line) {
  const ProblemWords& words = WordsOf(problem);
  std::string text(words.plain);
  if (words.namesLine) text += " in line " + std::to_string(line) + " of the file";
  return text;
}

std::string CannotReadStationFile(std::string_view fileName, std::string_view reason) {
  return "cannot read the station file " + std::string(fileName) + ": " + std::string(reason);
}

}  // namespace tide
