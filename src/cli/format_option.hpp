#pragma once

#include "cli/argument_reader.hpp"
#include "cli/result_writer.hpp"

namespace tide {

inline constexpr OptionRule FormatOptionRule{"format", true};

// --format text|csv|json (text when left out); else a UsageError.
OutputFormat ReadFormatOption(const ReadArguments& args);

}  // namespace tide
