#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tide {

// The message of an error line "PREFIX: MESSAGE" made one line (OneLine), with
// the words that it quotes as typed ('QUOTED') cut short, an ellipsis last,
// so that the whole line holds at most `columns` characters: long words must
// not push the rest of the line off a terminal. The message stands whole
// where it fits, where it does not quote `quoted`, or where `quoted` is empty.
std::string FittedLine(std::string_view prefix, std::string_view message, std::string_view quoted,
                       std::size_t columns);

}  // namespace tide
