#include "command_kit/argument_reader.hpp"

#include <algorithm>

#include "command_kit/command_errors.hpp"

namespace tide {

namespace {

const OptionRule* FindRule(std::span<const OptionRule> rules, std::string_view name) {
  const auto found = std::find_if(rules.begin(), rules.end(),
                                  [name](const OptionRule& s) { return s.name == name; });
  return found == rules.end() ? nullptr : &*found;
}

[[noreturn]] void Refuse(const std::string& what) {
  throw SyntaxError(what);
}

// Reads the option at args[i]; advances i past its value when it takes one.
void ReadOption(std::span<const std::string> args, std::size_t& i,
                std::span<const OptionRule> rules, ReadArguments& out) {
  const std::string_view arg = args[i];
  const std::string_view body = arg.substr(2);
  const std::size_t equals = body.find('=');
  const std::string_view name = body.substr(0, equals);
  const OptionRule* rule = FindRule(rules, name);
  if (rule == nullptr) Refuse("unknown option '" + std::string(arg) + "'");
  if (out.Has(name)) Refuse("option '--" + std::string(name) + "' given twice");

  std::string value;
  if (!rule->takesValue) {
    if (equals != std::string_view::npos) {
      Refuse("option '--" + std::string(name) + "' takes no value");
    }
  } else if (equals != std::string_view::npos) {
    value = std::string(body.substr(equals + 1));
  } else if (i + 1 < args.size()) {
    value = args[++i];
  } else {
    Refuse("option '--" + std::string(name) + "' needs a value");
  }
  out.options.emplace(std::string(name), std::move(value));
}

// Reads a short option "-o VALUE" or "-oVALUE" at args[i] as its long name.
void ReadShortOption(std::span<const std::string> args, std::size_t& i,
                     std::span<const OptionRule> rules, ReadArguments& out) {
  const std::string& arg = args[i];
  const auto found = std::find_if(rules.begin(), rules.end(), [&](const OptionRule& s) {
    return s.shortName != 0 && s.shortName == arg[1];
  });
  if (found == rules.end() || (!found->takesValue && arg.size() > 2))
    Refuse("unknown option '" + arg + "'");
  const std::string name(found->name);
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
    if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
      out.operands.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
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
