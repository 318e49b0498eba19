#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tide {

// Why the bytes of a tzdata file cannot be a sound zone file (the words go
// after "it "): no "TZif" magic, a header whose counts are impossible, or
// data shorter than the header's counts say (in the version 1 block and, for
// version 2 and later, the 64-bit block and its footer line). Nothing for a
// sound one. The C library would read a damaged file as UTC without a word.
std::optional<std::string> ZoneFileProblem(std::string_view bytes);

}  // namespace tide
