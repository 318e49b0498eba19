#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace tide {

// The length of an ESC/P control sequence, from its first bytes.
struct EscapeLength {
  std::size_t header = 0;  // ESC, the command and its parameters
  std::size_t data = 0;    // bytes of bit-image or download data after them
};

// The bytes of a sequence seen so far, ESC first. Nothing until enough of it
// is known; sequences that end at a NUL (tab stops) once the NUL has come.
// An unknown command is ESC and the one byte after it.
std::optional<EscapeLength> MeasureEscape(std::span<const std::uint8_t> seen);

// The longest a header can grow before it is given up (a list of tab stops
// without its closing NUL).
inline constexpr std::size_t LongestEscapeHeader = 40;

}  // namespace tide
