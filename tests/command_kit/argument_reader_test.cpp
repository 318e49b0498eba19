/*
 * Feeds argument lists to ReadCommandArguments with a small table of option rules and checks the
 * operands, option values and help flag that come back. Words are sorted into options and operands
 * wherever they stand, until a double dash makes the rest operands. A wrong option raises an error
 * whose exact text is compared, as the user sees it. Most tests share the table below through
 * Read; the one for short names brings its own.
 */
#include "command_kit/argument_reader.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "command_kit/command_errors.hpp"

namespace tide {
namespace {

// The flag after each name says whether the option takes a value.
constexpr std::array<OptionRule, 3> Rules{{{"zone", true}, {"utc", false}, {"format", true}}};

ReadArguments Read(std::vector<std::string> args) {
  return ReadCommandArguments(args, Rules);
}

TEST(ReadCommandArguments, TakesOptionsAndOperandsInAnyOrder) {
  const ReadArguments read =
      Read({"--zone", "Europe/Paris", "BOSTON.TXT", "--utc", "2026-07-01", "--format=csv"});
  EXPECT_EQ(read.operands, (std::vector<std::string>{"BOSTON.TXT", "2026-07-01"}));
  EXPECT_EQ(read.Value("zone"), "Europe/Paris");
  EXPECT_EQ(read.Value("format"), "csv");
  EXPECT_TRUE(read.Has("utc"));
  // An option without a value reads as empty, so only Has can tell that it was given.
  EXPECT_EQ(read.Value("utc"), "");
  EXPECT_FALSE(read.help);
}

TEST(ReadCommandArguments, DoubleDashEndsTheOptionsAndADashAloneIsAnOperand) {
  // The first double dash is dropped from the operands, and the --utc after it is no longer an
  // option, hence Has is false.
  const ReadArguments read = Read({"-", "--", "--utc", "-x"});
  EXPECT_EQ(read.operands, (std::vector<std::string>{"-", "--utc", "-x"}));
  EXPECT_FALSE(read.Has("utc"));
}

TEST(ReadCommandArguments, AValueMayLookLikeAnOptionOrBeEmpty) {
  // An option that needs a value takes the next word whatever it looks like, so --utc here is the
  // zone's value and not a flag.
  EXPECT_EQ(Read({"--zone", "--utc"}).Value("zone"), "--utc");
  EXPECT_EQ(Read({"--zone="}).Value("zone"), "");
  EXPECT_EQ(Read({"--zone", "-5"}).Value("zone"), "-5");
}

TEST(ReadCommandArguments, AWordThatStartsAsANegativeNumberIsAnOperand) {
  // A digit, or a point and a digit, after the dash makes the word an operand; -x5 is refused
  // further down because a letter comes first.
  const ReadArguments read = Read({"-33.86,151.21", "-5", "-.5", "--utc"});
  EXPECT_EQ(read.operands, (std::vector<std::string>{"-33.86,151.21", "-5", "-.5"}));
  EXPECT_TRUE(read.Has("utc"));
}

TEST(ReadCommandArguments, SeesHelpAnywhere) {
  EXPECT_TRUE(Read({"BOSTON.TXT", "--help"}).help);
  EXPECT_TRUE(Read({"-h"}).help);
}

TEST(ReadCommandArguments, RefusesWrongOptionsNamingThem) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--bogus=1"}, "unknown option '--bogus=1'"},
      {{"-z"}, "unknown option '-z'"},
      {{"-x5"}, "unknown option '-x5'"},
      {{"--zone"}, "option '--zone' needs a value"},
      {{"--utc=yes"}, "option '--utc' takes no value"},
      {{"--utc", "--utc"}, "option '--utc' given twice"},
      {{"--zone=UTC", "--zone", "UTC"}, "option '--zone' given twice"},
      {{"--zon", "UTC"}, "unknown option '--zon'"},
  };
  for (const auto& c : cases) {
    try {
      Read(c.args);
      ADD_FAILURE() << "accepted " << c.args[0];
    } catch (const SyntaxError& error) {  // the command adds where its help is
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(ReadCommandArguments, AShortNameReadsAsItsLongOption) {
  // The third member is the short letter; the table above leaves it out, so -z and -x5 are unknown
  // there.
  constexpr std::array<OptionRule, 2> rules{{{"output", true, 'o'}, {"dark", false, 'd'}}};
  const auto read = [&](std::vector<std::string> args) {
    return ReadCommandArguments(args, rules);
  };
  EXPECT_EQ(read({"-o", "tide.png"}).Value("output"), "tide.png");
  // The value may also be joined to the letter, with no equals sign.
  EXPECT_EQ(read({"-otide.svg", "BOSTON.TXT"}).Value("output"), "tide.svg");
  EXPECT_TRUE(read({"-d"}).Has("dark"));
  // Short and long spellings count as one option, so -o followed by --output is a repeat, reported
  // under the long name. A letter that takes no value accepts nothing joined to it: -dx is refused
  // as a whole word.
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"-o"}, "option '-o' needs a value"},
      {{"-o", "a.png", "--output=b.png"}, "option '--output' given twice"},
      {{"-dx"}, "unknown option '-dx'"},
      {{"-x"}, "unknown option '-x'"},
  };
  for (const auto& c : cases) {
    try {
      read(c.args);
      ADD_FAILURE() << "accepted " << c.args[0];
    } catch (const UsageError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace tide
