#pragma once

#include <string>

#include "command_kit/argument_reader.hpp"
#include "command_kit/command_errors.hpp"

namespace tide {

// The option's value as a number in the station files' number syntax (a D
// exponent too, as the files write it); throws UsageError naming the option.
double NumberValue(const std::string& option, const std::string& text);

}  // namespace tide
