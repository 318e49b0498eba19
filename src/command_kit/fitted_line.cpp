#include "command_kit/fitted_line.hpp"

#include <algorithm>

#include "command_kit/error_line.hpp"

namespace tide {

namespace {

bool StartsCharacter(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// Characters, not bytes: the text is UTF-8 (OneLine's, so well formed).
std::size_t Characters(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), StartsCharacter));
}

// The first `count` characters of the text.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (StartsCharacter(text[i]) && seen++ == count) return text.substr(0, i);
  }
  return text;
}

}  // namespace

std::string FittedLine(std::string_view prefix, std::string_view message, std::string_view quoted,
                       std::size_t columns) {
  std::string line = OneLine(message);
  const std::size_t width = Characters(OneLine(prefix)) + 2 + Characters(line);
  if (quoted.empty() || width <= columns) return line;
  const std::string words = OneLine(quoted);
  const std::size_t at = line.find("'" + words + "'");
  if (at == std::string::npos) return line;
  const std::size_t wordsWidth = Characters(words);
  // The ellipsis takes a column of the words' own.
  const std::size_t over = width - columns + 1;
  const std::size_t kept = wordsWidth > over ? wordsWidth - over : 0;
  line.replace(at + 1, words.size(), std::string(FirstCharacters(words, kept)) + "\u2026");
  return line;
}

}  // namespace tide
