#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/prediction_options.hpp"
#include "command_kit/argument_reader.hpp"
#include "command_kit/output_stream.hpp"

namespace tide {

// The options of a prediction command: the shared prediction options, --format,
// and any of its own.
std::vector<OptionRule> PredictionOptionRules(std::span<const OptionRule> own = {});

// Reads a command's arguments against `rules` (see ReadCommandArguments);
// empty when --help was given and `usage` written to `out` in answer.
std::optional<ReadArguments> ReadArgumentsOrHelp(std::span<const std::string> args,
                                                 std::span<const OptionRule> rules,
                                                 std::string_view usage, OutputStream& out);

// Throws SyntaxError unless there are from `least` to `most` operands; the
// message names the first missing one from `names` (e.g. "STATION", "FROM").
void CheckOperandCount(const ReadArguments& args, std::size_t least, std::size_t most,
                       std::span<const std::string_view> names);

}  // namespace tide
