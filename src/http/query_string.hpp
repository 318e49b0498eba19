#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tide {

// What a query string may hold at the most. A request beyond them is refused
// whole, so that no handler ever sees a name or value of unbounded size.
inline constexpr std::size_t MaxQueryBytes = 4096;
inline constexpr std::size_t MaxQueryParameters = 32;
inline constexpr std::size_t MaxParameterNameBytes = 32;
inline constexpr std::size_t MaxParameterValueBytes = 1024;

// The decoded parameters of a query string, in the order given; each name
// at most once.
class QueryParameters {
 public:
  // The value of `name`, or nothing when the query does not give it.
  std::optional<std::string_view> Find(std::string_view name) const;
  const std::vector<std::pair<std::string, std::string>>& All() const { return items_; }
  void Add(std::string name, std::string value) {
    items_.emplace_back(std::move(name), std::move(value));
  }

 private:
  std::vector<std::pair<std::string, std::string>> items_;
};

struct QueryReading {
  QueryParameters parameters;
  // Empty when the query was read; otherwise one line saying what is wrong,
  // naming the parameter where there is one.
  std::string error;
  // The query is over one of the limits above (a 413, not a 400).
  bool tooLarge = false;
};

// Reads an application/x-www-form-urlencoded query string (without the
// leading '?'): pairs split at '&', names from values at the first '=', '+'
// as a space, %XX as a byte. Refused: a bad %-escape, a NUL or another
// control character, bytes that are not UTF-8, an empty or repeated name,
// and anything over the limits.
QueryReading ReadQueryString(std::string_view query);

// Decodes the %-escapes of a URL path (where '+' is itself). Nothing for a
// bad escape, a NUL or control character, or bytes that are not UTF-8.
std::optional<std::string> DecodePathSegment(std::string_view text);

}  // namespace tide
