/*
 * Checks lookup by name and the listing of names over a small constant registry. Both functions
 * take a span, so the tests can pass the whole table or just its first entries.
 */
#include "command_kit/command_registry.hpp"

#include <gtest/gtest.h>

#include <array>

namespace tide {
namespace {

using Runner = int (*)();
int One() {
  return 1;
}
// Only the check entry returns 2, so running the found command proves which one it is.
int Two() {
  return 2;
}

constexpr std::array<RegisteredCommand<Runner>, 3> Registry{{
    {"import", "TABLE", "", "", One},
    {"check", "FILE...", "", "", Two},
    {"add", "STATION...", "", "", One},
}};

TEST(FindRegistered, FindsACommandByItsWholeNameOnly) {
  const std::span<const RegisteredCommand<Runner>> all(Registry);
  ASSERT_NE(FindRegistered(all, "check"), nullptr);
  EXPECT_EQ(FindRegistered(all, "check")->run(), 2);
  EXPECT_EQ(FindRegistered(all, "add")->synopsis, "STATION...");
  // Neither a shortened, lengthened nor differently cased name may match; the result is null.
  for (const char* name : {"", "chec", "checks", "CHECK", "--help"}) {
    EXPECT_EQ(FindRegistered(all, name), nullptr) << name;
  }
}

TEST(RegisteredNames, NamesTheCommandsInTheirOrderAsASentence) {
  const std::span<const RegisteredCommand<Runner>> all(Registry);
  EXPECT_EQ(RegisteredNames(all), "import, check or add");
  EXPECT_EQ(RegisteredNames(all.first(2)), "import or check");
  EXPECT_EQ(RegisteredNames(all.first(1)), "import");
  EXPECT_EQ(RegisteredNames(all.first(0)), "");
}

}  // namespace
}  // namespace tide
