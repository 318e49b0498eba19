// A case of 100 years (2000/01/01 to 2099/12/31, 876,600 hours): nothing in the
// products overflows, and Q stops each product at its next poll. Script mode
// never sees a Q, so this is where Q is tested on such a case.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dialog/program.hpp"
#include "products/given_times.hpp"
#include "products/highs_and_lows.hpp"
#include "products/hourly_table.hpp"
#include "products/plot.hpp"
#include "support/case_fixture.hpp"
#include "support/test_console.hpp"

namespace tide {
namespace {

using testing::CaseRecord;
using testing::TestConsole;

constexpr int HundredYearsOfHours = 36525 * 24;  // 25 leap days in 2000 to 2099

class LongCase : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    program_ = new CaseRecord;
    testing::SetUpCase(*program_, testing::ShippedStation("BOSTON.TXT"), "2000/01/01",
                       "2099/12/31");
  }
  static void TearDownTestSuite() {
    delete program_;
    program_ = nullptr;
  }

  static CaseRecord* program_;
};

CaseRecord* LongCase::program_ = nullptr;

struct Product {
  const char* name;
  std::function<ProductEnd(const ProductCase&, Console&)> run;
  const char* answersBeforeRows;  // after the printer answer
};

const Product Products[] = {
    {"highs and lows", RunHighsAndLows, ""},
    {"hourly table", RunHourlyTable, ""},
    {"plot", RunPlot, "1\r"},
};

int FormFeeds(const std::string& printed) {
  int count = 0;
  for (std::size_t at = printed.find("\x0c\r\n"); at != std::string::npos;
       at = printed.find("\x0c\r\n", at + 1)) {
    ++count;
  }
  return count;
}

TEST_F(LongCase, HoldsTheWholeIntervalInItsHourCount) {
  EXPECT_EQ(program_->span.hourCount, HundredYearsOfHours);
}

TEST_F(LongCase, QStopsEachProductAtTheNextPoll) {
  for (const Product& product : Products) {
    for (const int quitAt : {1, 3, 500}) {
      for (const bool printed : {false, true}) {
        CaseRecord program = *program_;
        // No key for a continue prompt is typed: a product that went on to it
        // would run out of keys.
        TestConsole test(std::string(printed ? "Y\r" : "N\r") + product.answersBeforeRows);
        test.keyboard.QuitAtPoll(quitAt);
        ProductEnd end = ProductEnd::Finished;
        ASSERT_NO_THROW(end = product.run(program, test.console)) << product.name;
        EXPECT_EQ(end, ProductEnd::Quit) << product.name;
        EXPECT_EQ(test.keyboard.Polls(), quitAt) << product.name << " polled on after Q";
        EXPECT_EQ(test.keyboard.KeyWaits(), 0) << product.name;
        EXPECT_EQ(test.Rows().find("HIT ANY KEY"), std::string::npos) << product.name;
        // With the printer copy, exactly one form feed ends the paper.
        EXPECT_EQ(FormFeeds(test.Printed()), printed ? 1 : 0) << product.name << " " << quitAt;
      }
    }
  }
}

TEST_F(LongCase, PlotRunsToTheEndOfTheHundredYears) {
  // At 1000 hours a row spans 2000 hours: rows start at 1500, 3500, ... and the
  // last one starts at 875500, below 876600 (hand count: 438 rows, one poll each).
  CaseRecord program = *program_;
  TestConsole test("N\r1000\r ");
  ProductEnd end = ProductEnd::Quit;
  ASSERT_NO_THROW(end = RunPlot(program, test.console));
  EXPECT_EQ(end, ProductEnd::Finished);
  EXPECT_EQ(test.keyboard.Polls(), 438);
  EXPECT_TRUE(test.keyboard.AllTyped());
  EXPECT_NE(test.Rows().find("HIT ANY KEY TO CONTINUE."), std::string::npos);
}

TEST_F(LongCase, GivenTimesAcceptTheWholeIntervalAndTheDayAfter) {
  CaseRecord program = *program_;
  TestConsole test(
      "N\r2000/01/01/00:00\r2050/06/15/12:00\r2099/12/31/23:00\r2100/01/01/23:59\r"
      "2100/01/02/00:00\r1999/12/31/23:00\rQ\r");
  ASSERT_NO_THROW(RunGivenTimes(program, test.console));
  const std::string rows = test.Rows();
  // Two entries are outside, four inside, each with three values and no "%".
  std::size_t refusals = 0;
  for (std::size_t at = rows.find("DATE NOT WITHIN START/END INTERVAL"); at != std::string::npos;
       at = rows.find("DATE NOT WITHIN START/END INTERVAL", at + 1)) {
    ++refusals;
  }
  EXPECT_EQ(refusals, 2u) << rows;
  EXPECT_EQ(rows.find('%'), std::string::npos) << rows;
  EXPECT_TRUE(test.keyboard.AllTyped());
}

}  // namespace
}  // namespace tide
