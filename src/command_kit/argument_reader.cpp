/*
 * Takes command lines apart in two ways. ReadCommandArguments walks the words once against a table
 * of option rules, sorting them into operands, options keyed by long name and a help flag; the
 * option readers it calls advance its index past a value they consume. Arguments instead hands out
 * words one at a time and leaves their meaning to its caller.
 */
#include "command_kit/argument_reader.hpp"

#include <algorithm>
#include <utility>

#include "command_kit/command_errors.hpp"
#include "core/characters.hpp"

namespace tide {

namespace {

const OptionRule* FindRule(std::span<const OptionRule> rules, std::string_view name) {
  const auto found = std::find_if(rules.begin(), rules.end(),
                                  [name](const OptionRule& s) { return s.name == name; });
  return found == rules.end() ? nullptr : &*found;
}

// "-33.86,151.21", a southern latitude first, is an operand: no option
// starts with a digit.
bool IsNegativeNumber(const std::string& arg) {
  // The size test keeps a lone "-" out; "-.5" passes as well as "-33.86".
  return arg.size() > 1 && arg[0] == '-' && (IsDigit(arg[1]) || arg[1] == '.');
}

[[noreturn]] void Refuse(const std::string& what) {
  throw SyntaxError(what);
}

// Reads the option at args[i]; advances i past its value when it takes one.
void ReadOption(std::span<const std::string> args, std::size_t& i,
                std::span<const OptionRule> rules, ReadArguments& out) {
  const std::string& arg = args[i];
  OptionWord word = SplitOption(arg);
  const std::string name = word.name.substr(2);
  const OptionRule* rule = FindRule(rules, name);
  if (rule == nullptr) Refuse("unknown option '" + arg + "'");
  // emplace keeps an existing entry, so without this check a second value would be dropped
  // silently.
  if (out.Has(name)) Refuse("option '--" + name + "' given twice");

  std::string value;
  if (!rule->takesValue) {
    // Even "--name=" is refused here, since an empty attached value still counts as attached.
    if (word.attached) Refuse("option '--" + name + "' takes no value");
  } else if (word.attached) {
    value = std::move(*word.attached);
  } else if (i + 1 < args.size()) {
    // The next word is taken whatever it looks like: after an option that needs a value, "--help"
    // or "--" becomes that value.
    value = args[++i];
  } else {
    Refuse("option '--" + name + "' needs a value");
  }
  out.options.emplace(name, std::move(value));
}

// Reads a short option "-o VALUE" or "-oVALUE" at args[i] as its long name.
void ReadShortOption(std::span<const std::string> args, std::size_t& i,
                     std::span<const OptionRule> rules, ReadArguments& out) {
  const std::string& arg = args[i];
  const auto found = std::find_if(rules.begin(), rules.end(), [&](const OptionRule& s) {
    return s.shortName != 0 && s.shortName == arg[1];
  });
  // Flags cannot be bundled: "-ab" is refused when "a" takes no value.
  if (found == rules.end() || (!found->takesValue && arg.size() > 2))
    Refuse("unknown option '" + arg + "'");
  const std::string name(found->name);
  // Options are stored by long name, so "-o x --output y" counts as a repeat if both belong to one
  // rule.
  if (out.Has(name)) Refuse("option '--" + name + "' given twice");
  std::string value;
  if (found->takesValue) {
    if (arg.size() > 2) {
      value = arg.substr(2);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      Refuse("option '" + arg + "' needs a value");
    }
  }
  out.options.emplace(name, std::move(value));
}

}  // namespace

OptionWord SplitOption(const std::string& word) {
  const std::size_t equals = word.find('=');
  // Splitting at the first "=" turns "--a=b=c" into "--a" and "b=c"; short options stay whole.
  if (!word.starts_with("--") || equals == std::string::npos) return {word, std::nullopt};
  return {word.substr(0, equals), word.substr(equals + 1)};
}

bool IsOption(const std::string& word) {
  return word.starts_with("-") && word.size() > 1;
}

std::string Arguments::Value(const std::string& option,
                             const std::optional<std::string>& attached) {
  if (attached) return *attached;
  // Next does not check bounds, so the end must be ruled out first.
  if (Done()) throw UsageError(option + " needs a value");
  return Next();
}

std::optional<std::string> ReadArguments::Value(std::string_view name) const {
  const auto found = options.find(name);
  if (found == options.end()) return std::nullopt;
  return found->second;
}

ReadArguments ReadCommandArguments(std::span<const std::string> args,
                                   std::span<const OptionRule> rules) {
  ReadArguments out;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Operands are tested first so that "-5" is not read as a short option, and the empty check
    // must precede arg[0].
    if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-' || IsNegativeNumber(arg)) {
      out.operands.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
      // Reading goes on after help, so a later unknown option still throws.
      out.help = true;
    } else if (arg.size() > 2 && arg[1] == '-') {
      ReadOption(args, i, rules, out);
    } else if (arg[1] != '-') {
      ReadShortOption(args, i, rules, out);
    } else {
      Refuse("unknown option '" + arg + "'");
    }
  }
  return out;
}

}  // namespace tide
