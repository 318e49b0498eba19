#include "cli/command_arguments.hpp"

#include "cli/command_errors.hpp"
#include "cli/format_option.hpp"

namespace tide {

std::vector<OptionSpec> PredictionOptionSpecs(std::span<const OptionSpec> own) {
  std::vector<OptionSpec> specs(CaseOptionSpecs.begin(), CaseOptionSpecs.end());
  specs.push_back(FormatOptionSpec);
  specs.insert(specs.end(), own.begin(), own.end());
  return specs;
}

std::optional<ReadArguments> ReadArgumentsOrHelp(std::span<const std::string> args,
                                                 std::span<const OptionSpec> specs,
                                                 std::string_view usage, OutputStream& out) {
  ReadArguments read = ReadCommandArguments(args, specs);
  if (read.help) {
    out.Write(usage);
    return std::nullopt;
  }
  return read;
}

void CheckOperandCount(const ReadArguments& args, std::size_t least, std::size_t most,
                       std::span<const std::string_view> names) {
  const std::size_t count = args.operands.size();
  if (count < least) {
    throw SyntaxError("missing " + std::string(names[count]));
  }
  if (count > most) {
    throw SyntaxError("unexpected argument '" + args.operands[most] + "'");
  }
}

}  // namespace tide
