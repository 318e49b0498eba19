/*
 * Picks a short file name for a catalogue station by folding its name into upper-case words,
 * cutting them to a stem and trying numbered variants until one can be used. A file already in the
 * folder counts as usable when loading it gives the same name line, which lets a repeated add
 * replace its own file. A name from the station list is tried ahead of the derived ones. Nothing
 * is created or reserved here.
 */
#include "station_tool/station_file_name.hpp"

#include <cctype>
#include <system_error>

#include "catalogue/text_folding.hpp"
#include "core/failure.hpp"
#include "station/station_loader.hpp"
#include "station_tool/tool_error.hpp"

namespace tide {

namespace {

constexpr std::size_t StemLength = 8;

// The words of a text as upper-case ASCII letters and digits.
std::vector<std::string> Words(const std::string& text) {
  // The list starts with one empty word to append to. A run of separators opens at most one new
  // word, and one left empty at the end is dropped, so a text without letters or digits gives an
  // empty list.
  std::vector<std::string> words(1);
  for (const char c : FoldForSearch(text)) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      words.back() += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    } else if (!words.back().empty()) {
      words.emplace_back();
    }
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

// Needs at least one word. With several, the first gives up to four characters and later ones fill
// what is left: NEW, YORK, HARBOR give NEW + YORK + H = NEWYORKH.
std::string Stem(const std::vector<std::string>& words) {
  if (words.size() == 1) return words[0].substr(0, StemLength);
  std::string stem;
  for (std::size_t w = 0; w < words.size() && stem.size() < StemLength; ++w) {
    const std::size_t take = w == 0 ? StemLength / 2 : StemLength - stem.size();
    stem += words[w].substr(0, take);
  }
  return stem;
}

// The name line of the station file already there, if it loads.
std::optional<std::string> NameInFile(const std::filesystem::path& file) {
  StationData data;
  try {
    if (LoadStationData(file.string(), data).refused) return std::nullopt;
  } catch (const Failure&) {
    return std::nullopt;
  }
  return data.name;
}

// Free, or holding this same station.
bool Usable(const std::filesystem::path& file, const std::string& nameLine) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return true;
  // A file that does not load has no name to compare, so it counts as taken and is not
  // overwritten. The same holds for a folder of that name.
  return std::filesystem::is_regular_file(file, error) && NameInFile(file) == nameLine;
}

}  // namespace

std::string PreferredFileName(const CatalogueStation& station) {
  std::vector<std::string> words = Words(station.name);
  if (words.empty()) words = Words(station.locality);
  const std::string stem = words.empty() ? "STATION" : Stem(words);
  return stem + ".TXT";
}

std::vector<std::string> CandidateFileNames(const std::string& preferred) {
  const std::string stem = preferred.substr(0, preferred.rfind('.'));
  std::vector<std::string> names{preferred};
  for (int n = 2; n <= 99; ++n) {
    const std::string number = std::to_string(n);
    // The stem gives way to the number: with HARBORTO, 2 gives HARBORT2 and 10 gives HARBOR10.
    names.push_back(stem.substr(0, StemLength - number.size()) + number + ".TXT");
  }
  return names;
}

std::string ChooseFileName(const std::filesystem::path& folder, const CatalogueStation& station,
                           const std::string& nameLine, const std::string& listed) {
  if (!listed.empty() && Usable(folder / listed, nameLine)) return listed;
  for (const std::string& name : CandidateFileNames(PreferredFileName(station))) {
    if (Usable(folder / name, nameLine)) return name;
  }
  throw ToolError{AtLine(folder.string(), 0,
                         "no free file name for " + station.id + " (" + PreferredFileName(station) +
                             " to its 99th variant are taken)")};
}

}  // namespace tide
