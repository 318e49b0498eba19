/*
 * Turns the arguments of a search into a FindRequest, checking option values as they are read.
 * ReadFindRequest first collects all the arguments, because JoinNearPosition works on the whole
 * list, and then parses the list it returns. Words that are not options become search words, as
 * does everything after a bare "--".
 */
#include "station_tool/find_request.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/position_text.hpp"
#include "catalogue/search_options.hpp"
#include "catalogue/station_search.hpp"

namespace tide {

namespace {

std::pair<double, double> PositionValue(const std::string& text) {
  const auto bad = [&](std::string_view why) {
    return UsageError("--near: \"" + text + "\" " + std::string(why));
  };
  if (const std::optional<std::pair<double, double>> position = ReadPositionText(text)) {
    return *position;
  }
  // Not a position in any of the forms: say what is wrong where the text is
  // LAT,LON whose numbers lie off the globe.
  if (const auto parts = PositionParts(text)) {
    // NumberValue throws by itself when a part is not a number. For 95,10 the parts are 95 and 10,
    // and the latitude is what PositionFault objects to.
    const double latitude = NumberValue("--near", parts->first);
    const double longitude = NumberValue("--near", parts->second);
    if (const auto fault = PositionFault(latitude, longitude)) throw bad(*fault);
  }
  throw bad("is not a position: expected LAT,LON in degrees (48.38,-4.49 or 48.38N 4.49W)");
}

CatalogueKind KindValue(const std::string& text) {
  if (const std::optional<CatalogueKind> kind = KindNamed(text)) return *kind;
  throw UsageError("--kind is tide or current, not \"" + text + "\"");
}

std::size_t LimitValue(const std::string& text) {
  const double limit = NumberValue("--limit", text);
  // 2.5 fails because floor gives 2, NaN because it never equals itself, and infinity because of
  // the upper bound, which also keeps the cast below within std::size_t.
  if (limit < 0 || limit != std::floor(limit) || limit > 1e9) {
    throw UsageError("--limit: \"" + text + "\" is not a count (0 for every match)");
  }
  return static_cast<std::size_t>(limit);
}

}  // namespace

FindRequest ReadFindRequest(Arguments& given) {
  std::vector<std::string> rest;
  while (!given.Done()) rest.push_back(given.Next());
  const std::vector<std::string> words = JoinNearPosition(rest);
  Arguments arguments(words, 0);
  FindRequest request;
  while (!arguments.Done()) {
    const auto [word, attached] = SplitOption(arguments.Next());
    if (word == "--near") {
      request.query.near = PositionValue(arguments.Value(word, attached));
    } else if (word == "--kind") {
      request.query.kind = KindValue(arguments.Value(word, attached));
    } else if (word == "--limit") {
      request.limit = LimitValue(arguments.Value(word, attached));
    } else if (word == "--wide") {
      // The one option here that is a bare switch: without this test, --wide=no would turn it on.
      if (attached) throw UsageError{"--wide takes no value"};
      request.wide = true;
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
  // Waits for the end of the loop, since words and options may be mixed.
  if (const std::optional<std::string> problem = SearchWordsProblem(request.query.words)) {
    throw UsageError{"find: " + *problem};
  }
  return request;
}

}  // namespace tide
