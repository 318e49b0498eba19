#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

// One long option a command accepts: "--name" alone, or "--name VALUE" /
// "--name=VALUE" when it takes a value; with a short name also "-n VALUE" or
// "-nVALUE" (read as the long one).
struct OptionRule {
  std::string_view name;  // without the leading dashes
  bool takesValue = false;
  char shortName = 0;  // none when 0
};

// The arguments after the command name, read GNU style: options and operands
// may come in any order, "--" ends the options, "-" alone is an operand.
struct ReadArguments {
  std::vector<std::string> operands;
  std::map<std::string, std::string, std::less<>> options;  // a flag holds ""
  bool help = false;                                        // --help or -h was given

  bool Has(std::string_view name) const { return options.find(name) != options.end(); }
  std::optional<std::string> Value(std::string_view name) const;
};

// Throws SyntaxError naming the argument for an unknown option, a missing or
// unexpected value, or an option given twice.
ReadArguments ReadCommandArguments(std::span<const std::string> args,
                                   std::span<const OptionRule> rules);

}  // namespace tide
