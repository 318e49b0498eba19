/*
 * Small stateless helpers that turn a search's option texts into values and check them; a fault
 * comes back as an empty result or a phrase, so the caller words the message.
 */
#include "catalogue/search_options.hpp"

#include <algorithm>
#include <cmath>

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
