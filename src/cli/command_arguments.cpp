/*
 * Helpers for a prediction command's arguments: one joins the shared and own option rules into a
 * list, one reads the arguments against such a list, and one checks how many operands came out of
 * it.
 */
#include "cli/command_arguments.hpp"

#include "cli/format_option.hpp"
#include "command_kit/command_errors.hpp"

namespace tide {

std::vector<OptionRule> PredictionOptionRules(std::span<const OptionRule> own) {
  std::vector<OptionRule> rules(SharedPredictionRules.begin(), SharedPredictionRules.end());
  rules.push_back(FormatOptionRule);
  rules.insert(rules.end(), own.begin(), own.end());
  return rules;
}

std::optional<ReadArguments> ReadArgumentsOrHelp(std::span<const std::string> args,
                                                 std::span<const OptionRule> rules,
                                                 std::string_view usage, OutputStream& out) {
  ReadArguments read = ReadCommandArguments(args, rules);
  // Help is answered before operands are counted, so --help needs no STATION; an empty result
  // tells the caller to stop.
  if (read.help) {
    out.Write(usage);
    return std::nullopt;
  }
  return read;
}

void CheckOperandCount(const ReadArguments& args, std::size_t least, std::size_t most,
                       std::span<const std::string_view> names) {
  const std::size_t count = args.operands.size();
  // `names` must hold at least `least` entries: with one of two operands given, names[1] is
  // reported.
  if (count < least) {
    throw SyntaxError("missing " + std::string(names[count]));
  }
  if (count > most) {
    throw SyntaxError("unexpected argument '" + args.operands[most] + "'");
  }
}

}  // namespace tide
