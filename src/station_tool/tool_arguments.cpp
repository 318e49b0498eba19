#include "station_tool/tool_arguments.hpp"

#include "station/item_reader.hpp"

namespace tide {

OptionWord SplitOption(const std::string& word) {
  const std::size_t equals = word.find('=');
  if (!word.starts_with("--") || equals == std::string::npos) return {word, std::nullopt};
  return {word.substr(0, equals), word.substr(equals + 1)};
}

bool IsOption(const std::string& word) {
  return word.starts_with("-") && word.size() > 1;
}

double NumberValue(const std::string& option, const std::string& text) {
  const std::optional<double> value = ParseNumber(text);
  if (!value || text.empty()) throw UsageError{option + ": \"" + text + "\" is not a number"};
  return *value;
}

}  // namespace tide
