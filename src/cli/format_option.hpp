#pragma once

#include "cli/result_writer.hpp"
#include "command_kit/argument_reader.hpp"

namespace tide {

inline constexpr OptionRule FormatOptionRule{"format", true, 'f'};

// The formats a command writes beyond text, CSV and JSON.
struct FormatsBeyond {
  bool ics = false;   // an iCalendar file of events
  bool html = false;  // the text table as an HTML table
};

// --format text|csv|json (text when left out), and those of `beyond`; else a
// UsageError naming the ones there are.
OutputFormat ReadFormatOption(const ReadArguments& args, FormatsBeyond beyond = {});

}  // namespace tide
