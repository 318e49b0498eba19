/*
 * Maps the --format text to an OutputFormat, accepting ics and html only where the command allows
 * them, and otherwise names the accepted formats in a UsageError.
 */
#include "cli/format_option.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "command_kit/command_errors.hpp"

namespace tide {

OutputFormat ReadFormatOption(const ReadArguments& args, FormatsBeyond beyond) {
  const std::optional<std::string> format = args.Value("format");
  if (!format || *format == "text") return OutputFormat::Text;
  if (*format == "csv") return OutputFormat::Csv;
  if (*format == "json") return OutputFormat::Json;
  if (beyond.ics && *format == "ics") return OutputFormat::Ics;
  if (beyond.html && *format == "html") return OutputFormat::Html;
  std::string known = "text, csv";
  std::vector<std::string_view> more{"json"};
  if (beyond.ics) more.push_back("ics");
  if (beyond.html) more.push_back("html");
  for (std::size_t k = 0; k < more.size(); ++k) {
    // Puts "or" before the last name only: "text, csv or json" with nothing beyond, "text, csv,
    // json, ics or html" with both.
    known += k + 1 == more.size() ? " or " : ", ";
    known += more[k];
  }
  throw UsageError("--format '" + *format + "' is not " + known);
}

}  // namespace tide
