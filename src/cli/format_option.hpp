#pragma once

#include "cli/result_writer.hpp"
#include "command_kit/argument_reader.hpp"

namespace tide {

inline constexpr OptionRule FormatOptionRule{"format", true, 'f'};

// --format text|csv|json (text when left out), and ics where `calendar`;
// else a UsageError.
OutputFormat ReadFormatOption(const ReadArguments& args, bool calendar = false);

}  // namespace tide
