#include "station_service/zone_file.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tide {
namespace {

// A header of the given version with the counts isut, isstd, leap, time,
// type and char, in that order.
std::string Header(char version, std::initializer_list<std::uint32_t> counts) {
  std::string bytes = "TZif";
  bytes += version;
  bytes += std::string(15, '\0');
  for (const std::uint32_t count : counts) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(count >> shift & 0xFF);
  }
  return bytes;
}

// The smallest sound zone: one type (UTC), one abbreviation byte; version 2
// repeats the block with 64-bit times and ends in the footer line.
const std::string Block = Header('2', {0, 0, 0, 0, 1, 4}) + std::string(6, '\0') + "UTC";
const std::string Sound = Block + std::string(1, '\0') + Block + std::string(1, '\0') + "\nUTC0\n";

TEST(ZoneFileProblem, TakesASoundFileAndNamesWhatIsWrongWithADamagedOne) {
  EXPECT_EQ(Block.size(), 44u + 6u + 3u);
  const std::string v1 = Header('\0', {0, 0, 0, 0, 1, 4}) + std::string(6, '\0') + "UTC" + '\0';
  struct Case {
    std::string bytes;
    std::optional<std::string> problem;
  };
  const Case cases[] = {
      {Sound, std::nullopt},
      {v1, std::nullopt},
      {"", "is not a zone file (no TZif header)"},
      {"#!/bin/sh\n", "is not a zone file (no TZif header)"},
      {"TZif", "is truncated"},
      {Sound.substr(0, 44), "is truncated"},
      {Sound.substr(0, Sound.size() - 7), "is truncated"},  // no footer
      {Sound.substr(0, Sound.size() - 1), "is truncated"},  // footer without its end
      {Header('2', {0, 0, 0, 0, 0, 4}) + std::string(64, '\0'),
       "is damaged (its header's counts are impossible)"},  // no types
      {Header('2', {0, 0, 0, 0, 1, 0}) + std::string(64, '\0'),
       "is damaged (its header's counts are impossible)"},  // no abbreviations
      {Header('2', {3, 0, 0, 0, 1, 4}) + std::string(64, '\0'),
       "is damaged (its header's counts are impossible)"},  // flags for types that are not there
      {Header('2', {0, 0, 0, 0xFFFFFFFF, 1, 4}) + std::string(64, '\0'),
       "is damaged (its header's counts are impossible)"},
      {Header('2', {0, 0, 0, 1000, 1, 4}) + std::string(64, '\0'), "is truncated"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZoneFileProblem(c.bytes), c.problem) << c.bytes.size() << " bytes";
  }
}

}  // namespace
}  // namespace tide
