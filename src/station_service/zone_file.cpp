#include "station_service/zone_file.hpp"

#include <cstdint>

namespace tide {

namespace {

// The header: "TZif", a version byte, 15 reserved bytes, six counts.
constexpr std::size_t HeaderSize = 44;
constexpr std::size_t CountsOffset = 20;
// Far beyond any real zone: a count above it is impossible.
constexpr std::uint32_t MostTransitions = 1u << 20;
constexpr std::uint32_t MostTypes = 256;  // a transition names its type in one byte

struct ZoneCounts {
  std::uint32_t isUt, isStd, leap, time, type, chars;
};

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

ZoneCounts ReadCounts(std::string_view header) {
  const auto count = [&](std::size_t i) { return BigEndian32(header, CountsOffset + 4 * i); };
  return ZoneCounts{count(0), count(1), count(2), count(3), count(4), count(5)};
}

bool CountsPossible(const ZoneCounts& c) {
  return c.type >= 1 && c.type <= MostTypes && c.chars >= 1 && c.chars <= MostTransitions &&
         (c.isUt == 0 || c.isUt == c.type) && (c.isStd == 0 || c.isStd == c.type) &&
         c.time <= MostTransitions && c.leap <= MostTransitions;
}

// The bytes of a data block after its header, times of `timeSize` bytes.
std::uint64_t BlockSize(const ZoneCounts& c, std::uint64_t timeSize) {
  return std::uint64_t{c.time} * (timeSize + 1) + std::uint64_t{c.type} * 6 + c.chars +
         std::uint64_t{c.leap} * (timeSize + 4) + c.isStd + c.isUt;
}

// Checks the header at `at` and returns where its block ends, or a problem.
std::optional<std::string> CheckBlock(std::string_view bytes, std::size_t& at,
                                      std::uint64_t timeSize) {
  if (bytes.size() - at < HeaderSize) return "is truncated";
  const std::string_view header = bytes.substr(at, HeaderSize);
  if (!header.starts_with("TZif")) return "is not a zone file (no TZif header)";
  const ZoneCounts counts = ReadCounts(header);
  if (!CountsPossible(counts)) return "is damaged (its header's counts are impossible)";
  const std::uint64_t size = BlockSize(counts, timeSize);
  if (bytes.size() - at - HeaderSize < size) return "is truncated";
  at += HeaderSize + static_cast<std::size_t>(size);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ZoneFileProblem(std::string_view bytes) {
  if (!bytes.starts_with("TZif")) return "is not a zone file (no TZif header)";
  std::size_t at = 0;
  if (std::optional<std::string> problem = CheckBlock(bytes, at, 4)) return problem;
  const char version = bytes[4];
  if (version == '\0') return std::nullopt;
  // Version 2 and later: the same data with 64-bit times, then a footer
  // line "\n<TZ rule>\n".
  if (std::optional<std::string> problem = CheckBlock(bytes, at, 8)) return problem;
  if (at >= bytes.size() || bytes[at] != '\n') return "is truncated";
  if (bytes.find('\n', at + 1) == std::string_view::npos) return "is truncated";
  return std::nullopt;
}

}  // namespace tide
