#include "cli/format_option.hpp"

#include <string>

#include "command_kit/command_errors.hpp"

namespace tide {

OutputFormat ReadFormatOption(const ReadArguments& args) {
  const std::optional<std::string> format = args.Value("format");
  if (!format || *format == "text") return OutputFormat::Text;
  if (*format == "csv") return OutputFormat::Csv;
  if (*format == "json") return OutputFormat::Json;
  if (*format == "html") return OutputFormat::Html;
  throw UsageError("--format '" + *format + "' is not text, csv, json or html");
}

}  // namespace tide
