#include "cli/format_option.hpp"

#include <string>

#include "command_kit/command_errors.hpp"

namespace tide {

OutputFormat ReadFormatOption(const ReadArguments& args, bool calendar) {
  const std::optional<std::string> format = args.Value("format");
  if (!format || *format == "text") return OutputFormat::Text;
  if (*format == "csv") return OutputFormat::Csv;
  if (*format == "json") return OutputFormat::Json;
  if (calendar && *format == "ics") return OutputFormat::Ics;
  throw UsageError("--format '" + *format + "' is not text, csv" +
                   (calendar ? ", json or ics" : " or json"));
}

}  // namespace tide
