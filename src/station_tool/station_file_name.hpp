#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/catalogue.hpp"

namespace tide {

// The short file name a catalogue station is first offered under, for typing
// at the program's prompt: at most eight upper-case letters and digits from
// the name (four from its first word, the rest from the next ones; a name of
// one word gives eight), or from the locality when the name has none, then
// ".TXT": "Boston" gives BOSTON.TXT, "Charleston Harbor" CHASHARB.TXT.
std::string PreferredFileName(const CatalogueStation& station);

// The names to try in turn when the preferred one holds another station:
// BOSTON.TXT, BOSTON2.TXT ... BOSTON99.TXT (the stem cut so that it stays
// eight characters).
std::vector<std::string> CandidateFileNames(const std::string& preferred);

// The file in the folder to write the station to: the first candidate that
// is free or already holds this station (its name line is nameLine), so that
// adding a station again replaces its file. listed is the file name the
// folder's station list gives for nameLine, tried first. Throws ToolError
// when every candidate holds another station.
std::string ChooseFileName(const std::filesystem::path& folder, const CatalogueStation& station,
                           const std::string& nameLine, const std::string& listed);

}  // namespace tide
