#include "station_tool/find_request.hpp"

#include <cmath>
#include <optional>
#include <string>

#include "catalogue/station_search.hpp"

namespace tide {

namespace {

std::pair<double, double> PositionValue(const std::string& text) {
  const std::size_t comma = text.find(',');
  const auto bad = [&](const std::string& why) {
    return UsageError{"--near: \"" + text + "\" " + why};
  };
  if (comma == std::string::npos) throw bad("is not LAT,LON in decimal degrees");
  const double latitude = NumberValue("--near", text.substr(0, comma));
  const double longitude = NumberValue("--near", text.substr(comma + 1));
  if (!(std::abs(latitude) <= 90)) throw bad("has a latitude outside -90..90");
  if (!(std::abs(longitude) <= 180)) throw bad("has a longitude outside -180..180");
  return {latitude, longitude};
}

CatalogueKind KindValue(const std::string& text) {
  if (text == "tide") return CatalogueKind::Tide;
  if (text == "current") return CatalogueKind::Current;
  throw UsageError{"--kind is tide or current, not \"" + text + "\""};
}

std::size_t LimitValue(const std::string& text) {
  const double limit = NumberValue("--limit", text);
  if (limit < 0 || limit != std::floor(limit) || limit > 1e9) {
    throw UsageError{"--limit: \"" + text + "\" is not a count (0 for every match)"};
  }
  return static_cast<std::size_t>(limit);
}

}  // namespace

FindRequest ReadFindRequest(Arguments& arguments) {
  FindRequest request;
  while (!arguments.Done()) {
    const auto [word, attached] = SplitOption(arguments.Next());
    if (word == "--near") {
      request.query.near = PositionValue(arguments.Value(word, attached));
    } else if (word == "--kind") {
      request.query.kind = KindValue(arguments.Value(word, attached));
    } else if (word == "--limit") {
      request.limit = LimitValue(arguments.Value(word, attached));
    } else if (word == "--catalogue") {
      request.catalogue = arguments.Value(word, attached);
    } else if (word == "--") {
      while (!arguments.Done()) request.query.words.push_back(arguments.Next());
    } else if (IsOption(word)) {
      throw UsageError{"find: unknown option " + word};
    } else {
      request.query.words.push_back(word);
    }
  }
  if (const std::optional<std::string> problem = SearchWordsProblem(request.query.words)) {
    throw UsageError{"find: " + *problem};
  }
  return request;
}

}  // namespace tide
