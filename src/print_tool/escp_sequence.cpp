#include "print_tool/escp_sequence.hpp"

#include <algorithm>
#include <array>

namespace tide {
namespace {

constexpr std::uint8_t Nul = 0;

// The parameter bytes of each fixed-length command of ESC/P (9-pin and
// ESC/P 2); commands with data or lists are measured below.
struct FixedCommand {
  std::uint8_t command;
  std::uint8_t parameters;
};

constexpr std::array<FixedCommand, 56> FixedCommands{{
    {'@', 0},  {'E', 0}, {'F', 0}, {'G', 0}, {'H', 0}, {'4', 0},  {'5', 0}, {'0', 0},
    {'1', 0},  {'2', 0}, {'M', 0}, {'P', 0}, {'g', 0}, {'O', 0},  {'<', 0}, {'8', 0},
    {'9', 0},  {'6', 0}, {'7', 0}, {'T', 0}, {'#', 0}, {'=', 0},  {'>', 0}, {0x0F, 0},
    {0x0E, 0}, {'t', 1}, {'!', 1}, {'-', 1}, {'W', 1}, {'w', 1},  {'3', 1}, {'A', 1},
    {'J', 1},  {'j', 1}, {'N', 1}, {'Q', 1}, {'l', 1}, {'x', 1},  {'k', 1}, {'p', 1},
    {'S', 1},  {'U', 1}, {'a', 1}, {'q', 1}, {'R', 1}, {'I', 1},  {'i', 1}, {'s', 1},
    {'+', 1},  {'/', 1}, {'m', 1}, {'%', 1}, {'$', 2}, {'\\', 2}, {'e', 2}, {'f', 2},
}};

std::size_t BitImageColumns(std::span<const std::uint8_t> seen, std::size_t at) {
  return seen[at] + 256u * seen[at + 1];
}

// ESC * m nL nH: bytes per column by the density m.
std::size_t BytesPerColumn(std::uint8_t density) {
  if (density >= 71) return 6;
  if (density >= 32) return 3;
  return 1;
}

std::optional<EscapeLength> NulEnded(std::span<const std::uint8_t> seen, std::size_t from) {
  const auto end = std::find(
      seen.begin() + static_cast<std::ptrdiff_t>(std::min(from, seen.size())), seen.end(), Nul);
  if (end != seen.end()) return EscapeLength{static_cast<std::size_t>(end - seen.begin()) + 1, 0};
  if (seen.size() >= LongestEscapeHeader) return EscapeLength{seen.size(), 0};
  return std::nullopt;
}

std::optional<EscapeLength> Measured(std::span<const std::uint8_t> seen, std::size_t header,
                                     std::size_t data = 0) {
  if (seen.size() < header) return std::nullopt;
  return EscapeLength{header, data};
}

}  // namespace

std::optional<EscapeLength> MeasureEscape(std::span<const std::uint8_t> seen) {
  if (seen.size() < 2) return std::nullopt;
  const std::uint8_t command = seen[1];
  for (const FixedCommand& fixed : FixedCommands) {
    if (fixed.command == command) return Measured(seen, 2u + fixed.parameters);
  }
  switch (command) {
    case 'C':  // ESC C n lines, or ESC C NUL n inches
      if (seen.size() < 3) return std::nullopt;
      return Measured(seen, seen[2] == Nul ? 4 : 3);
    case 'K':
    case 'L':
    case 'Y':
    case 'Z':  // ESC K nL nH and data, one byte a column
      if (seen.size() < 4) return std::nullopt;
      return EscapeLength{4, BitImageColumns(seen, 2)};
    case '*':  // ESC * m nL nH and data
      if (seen.size() < 5) return std::nullopt;
      return EscapeLength{5, BitImageColumns(seen, 3) * BytesPerColumn(seen[2])};
    case '^':  // ESC ^ m nL nH and two bytes a column
      if (seen.size() < 5) return std::nullopt;
      return EscapeLength{5, BitImageColumns(seen, 3) * 2};
    case '(':  // ESC ( c nL nH and nL + 256 nH parameter bytes
      if (seen.size() < 5) return std::nullopt;
      return EscapeLength{5, BitImageColumns(seen, 3)};
    case 'D':
    case 'B':  // tab stops up to a NUL
      return NulEnded(seen, 2);
    case 'b':  // ESC b channel, then stops up to a NUL
      return NulEnded(seen, 3);
    case ':':  // ESC : NUL n NUL
      return Measured(seen, 5);
    default:
      return EscapeLength{2, 0};
  }
}

}  // namespace tide
