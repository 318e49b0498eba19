/*
 * Matches a published constituent name to its number by a linear search of the spelling table.
 */
#include "catalogue/constituent_spellings.hpp"

#include <cctype>

namespace tide {

std::string NormaliseSpelling(std::string_view published) {
  std::string normal;
  for (const char c : published) {
    if (c == ' ' || c == '\t' || c == '(' || c == ')') continue;
    normal += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return normal;
}

std::optional<int> FindConstituent(std::string_view published) {
  const std::string normal = NormaliseSpelling(published);
  if (normal.empty()) return std::nullopt;
  for (int k = 1; k <= ConstituentCount; ++k) {
    for (const std::string_view spelling : ConstituentSpellings[k].spellings) {
      // Only the published name is normalised, so a table spelling with lower case, blanks or
      // parentheses would never match.
      if (!spelling.empty() && spelling == normal) return k;
    }
  }
  return std::nullopt;
}

}  // namespace tide
