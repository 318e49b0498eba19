/*
 * Reads an option's number through ParseNumber, turning both unparsable and empty text into a
 * usage error.
 */
#include "station_tool/tool_arguments.hpp"

#include <optional>

#include "station/item_reader.hpp"

namespace tide {

double NumberValue(const std::string& option, const std::string& text) {
  const std::optional<double> value = ParseNumber(text);
  if (!value || text.empty()) throw UsageError(option + ": \"" + text + "\" is not a number");
  return *value;
}

}  // namespace tide
