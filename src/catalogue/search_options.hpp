#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/catalogue.hpp"

namespace tide {

// The options of a catalogue search as `tidepred stations` and
// `tidepred-station find` take them (--near LAT,LON, --kind KIND, --limit N);
// each program words its refusals in its own style around these.

// The rows a search shows unless --limit says otherwise; 0 shows all.
inline constexpr std::size_t DefaultMatchLimit = 20;

// "tide" or "current".
std::string_view KindName(CatalogueKind kind);
std::optional<CatalogueKind> KindNamed(std::string_view name);

// LAT,LON cut at its comma, the two texts still to be read as numbers;
// nothing without a comma.
std::optional<std::pair<std::string, std::string>> PositionParts(const std::string& text);

// The command line's words with a position typed after --near without
// quotes, as two words ("--near 48.38N 4.49W", "--near=48.38 -4.49"), made
// the one word it would be quoted: where the word after --near (or after
// "--near=") is no position alone, the next word is a longitude and the two
// read as one position. Every other word stays, and so does all after "--".
std::vector<std::string> JoinNearPosition(std::span<const std::string> words);

// What is wrong with a position, as the refusal ends: "has a latitude outside
// -90..90" or "has a longitude outside -180..180"; nothing for a position on
// the globe.
std::optional<std::string_view> PositionFault(double latitude, double longitude);

// How many of `matches` rows a search with --limit `limit` shows.
std::size_t ShownMatches(std::size_t matches, std::size_t limit);

}  // namespace tide
