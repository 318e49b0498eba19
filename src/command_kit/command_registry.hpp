#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tide {

// A program's command as its registry holds it: the one place that names the
// command, so that dispatch and the help texts made from the registry never
// disagree. tidepred and tidepred-station each keep one table of these.
template <class Runner>
struct RegisteredCommand {
  std::string_view name;
  std::string_view synopsis;  // operands and options, for the program's usage
  std::string_view summary;   // one line (tidepred), or the paragraph of the program's help
  std::string_view usage;     // the command's own --help, where it has one
  Runner run = nullptr;
};

// The command of this name in a registry; nothing for a name it lacks.
template <class Runner>
const RegisteredCommand<Runner>* FindRegistered(std::span<const RegisteredCommand<Runner>> commands,
                                                std::string_view name) {
  for (const RegisteredCommand<Runner>& command : commands) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

// The names in the registry's order as a sentence: "import, check, list, find or add".
template <class Runner>
std::string RegisteredNames(std::span<const RegisteredCommand<Runner>> commands) {
  std::string names;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    if (i > 0) names += i + 1 == commands.size() ? " or " : ", ";
    names += commands[i].name;
  }
  return names;
}

}  // namespace tide
