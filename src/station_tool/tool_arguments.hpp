#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tide {

// A wrong command line: the message, then a pointer to --help, exit status 2.
struct UsageError {
  std::string message;
};

// The arguments of one command, option by option.
class Arguments {
 public:
  Arguments(const std::vector<std::string>& all, std::size_t first) : all_(all), next_(first) {}

  bool Done() const { return next_ >= all_.size(); }
  const std::string& Next() { return all_[next_++]; }
  // The value of the option just taken, as the next word or after "=".
  std::string Value(const std::string& option, const std::optional<std::string>& attached) {
    if (attached) return *attached;
    if (Done()) throw UsageError{option + " needs a value"};
    return Next();
  }

 private:
  const std::vector<std::string>& all_;
  std::size_t next_;
};

// A word of the command line: "--name=TEXT" is the option "--name" with its
// value attached; any other word stands alone.
struct OptionWord {
  std::string name;
  std::optional<std::string> attached;
};
OptionWord SplitOption(const std::string& word);

// Whether the word is an option ("-x", "--xyz"), not an operand ("-" alone is one).
bool IsOption(const std::string& word);

// The option's value as a number (the station files' number syntax); throws
// UsageError naming the option.
double NumberValue(const std::string& option, const std::string& text);

}  // namespace tide
