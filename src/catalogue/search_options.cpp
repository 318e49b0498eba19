#include "catalogue/search_options.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "catalogue/position_text.hpp"

namespace tide {

std::string_view KindName(CatalogueKind kind) {
  return kind == CatalogueKind::Tide ? "tide" : "current";
}

std::optional<CatalogueKind> KindNamed(std::string_view name) {
  // Matches against KindName's own words, so both directions share one spelling.
  for (const CatalogueKind kind : {CatalogueKind::Tide, CatalogueKind::Current}) {
    if (name == KindName(kind)) return kind;
  }
  return std::nullopt;
}

std::optional<std::pair<std::string, std::string>> PositionParts(const std::string& text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) return std::nullopt;
  // Only the first comma cuts: "1,2,3" gives "1" and "2,3".
  return std::pair{text.substr(0, comma), text.substr(comma + 1)};
}

namespace {

constexpr std::string_view NearOption = "--near";

// Whether `second` is a longitude that completes `first` as a position
// ("48.38N" then "4.49W", "48.38" then "-4.49"), `first` being none alone.
bool CompletedByLongitude(const std::string& first, const std::string& second) {
  if (second.empty() || ReadPositionText(first)) return false;
  const auto last = static_cast<char>(std::toupper(static_cast<unsigned char>(second.back())));
  // A latitude second ("4.49W 48.38N") would be a position too, but not
  // what the word after it was typed as.
  if (last == 'N' || last == 'S') return false;
  return ReadPositionText(first + " " + second).has_value();
}

}  // namespace

std::vector<std::string> JoinNearPosition(std::span<const std::string> words) {
  std::vector<std::string> joined;
  joined.reserve(words.size());
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    joined.push_back(word);
    if (word == "--") {
      joined.insert(joined.end(), words.begin() + static_cast<std::ptrdiff_t>(i) + 1, words.end());
      break;
    }
    // The position's first word: attached after "--near=", or the next one.
    std::size_t next = i + 1;
    std::string first;
    if (word.starts_with(std::string(NearOption) + "=")) {
      first = word.substr(NearOption.size() + 1);
    } else if (word == NearOption && next < words.size()) {
      first = words[next];
      joined.push_back(first);
      ++next;
    } else {
      continue;
    }
    i = next - 1;
    if (next < words.size() && CompletedByLongitude(first, words[next])) {
      joined.back() += " " + words[next];
      i = next;
    }
  }
  return joined;
}

std::optional<std::string_view> PositionFault(double latitude, double longitude) {
  // Written so that a NaN lies off the globe too.
  if (!(std::fabs(latitude) <= 90)) return "has a latitude outside -90..90";
  if (!(std::fabs(longitude) <= 180)) return "has a longitude outside -180..180";
  return std::nullopt;
}

std::size_t ShownMatches(std::size_t matches, std::size_t limit) {
  // With a limit of 20, 7 matches show 7 and 50 show 20.
  return limit == 0 ? matches : std::min(limit, matches);
}

}  // namespace tide
