#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

// A word of the command line: "--name=TEXT" is the option "--name" with its
// value attached; any other word stands alone.
struct OptionWord {
  std::string name;
  std::optional<std::string> attached;
};
OptionWord SplitOption(const std::string& word);

// Whether the word is an option ("-x", "--xyz"), not an operand ("-" alone is one).
bool IsOption(const std::string& word);

// The arguments of a command taken word by word, for a command whose options
// depend on what came before them; a missing value is a UsageError
// ("--dir needs a value").
class Arguments {
 public:
  Arguments(const std::vector<std::string>& all, std::size_t first) : all_(all), next_(first) {}

  bool Done() const { return next_ >= all_.size(); }
  const std::string& Next() { return all_[next_++]; }
  // The value of the option just taken, as the next word or after "=".
  std::string Value(const std::string& option, const std::optional<std::string>& attached);

 private:
  const std::vector<std::string>& all_;
  std::size_t next_;
};

// One long option a command accepts: "--name" alone, or "--name VALUE" /
// "--name=VALUE" when it takes a value; with a short name also "-n VALUE" or
// "-nVALUE" (read as the long one).
struct OptionRule {
  std::string_view name;  // without the leading dashes
  bool takesValue = false;
  char shortName = 0;  // none when 0
};

// The arguments after the command name, read GNU style: options and operands
// may come in any order, "--" ends the options, "-" alone is an operand, and
// so is a word that starts as a negative number ("-33.86,151.21").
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
