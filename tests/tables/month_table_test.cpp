// A month's table: 80 columns of text, a second line for a day of more than
// four events, and a well-formed HTML page.
#include "tables/month_table.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tide {
namespace {

// Two builders supply one heading and two days, and each test prints them as text or as HTML and
// compares the result with hand-written lines or fragments. The days are chosen as extremes: one
// has more events than a text line holds and a value five columns wide, the other has a single
// event and no sun times. The station and zone names have 54 and 41 characters, too many to share
// one line of 80, which makes the width check meaningful.
MonthHeading Heading(bool current) {
  MonthHeading h;
  h.station = "CHARLESTON HARBOR OFF FORT SUMTER SC CURRENT (ACT6651)";
  h.month = MonthTitle(2026, 7);
  h.what = "currents in knots";
  h.zone = "Times in America/Argentina/ComodRivadavia";
  h.units = current ? "kn" : "ft";
  h.current = current;
  return h;
}

std::vector<MonthDay> Days() {
  MonthDay busy;
  busy.date = {2026, 7, 1};
  // Events fall at 00:05, 03:05 and so on to 18:05. Even k gives 'F' with a value and odd k gives
  // 'S' with none, so blank value columns are tested between filled ones.
  for (int k = 0; k < 7; ++k) {
    busy.events.push_back(
        {{k * 3, 5}, k % 2 ? 'S' : 'F', k % 2 ? std::nullopt : std::optional<double>(-12.345)});
  }
  busy.sunrise = ClockTime{5, 11};
  busy.sunset = ClockTime{20, 25};
  busy.phase = "first quarter";
  busy.phaseTime = ClockTime{3, 4};
  MonthDay polar;
  // Sunrise, sunset and phase stay unset here, which the text table must show as --:-- and an
  // empty moon column.
  polar.date = {2026, 7, 2};
  polar.events.push_back({{1, 0}, 'H', 10.06});
  return {busy, polar};
}

TEST(MonthTitle, NamesTheMonthAndYear) {
  EXPECT_EQ(MonthTitle(2026, 7), "July 2026");
  EXPECT_EQ(MonthTitle(1, 12), "December 1");
}

TEST(MonthText, FitsEightyColumnsAndGoesOnOnASecondLine) {
  const std::string text = MonthText(Heading(true), Days());
  std::istringstream lines(text);
  std::vector<std::string> all;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LE(line.size(), 80u) << line;
    all.push_back(line);
  }
  // Six heading lines, the last being the column heads in all[5], then two lines for the seven
  // events (four and three) and one for the second day.
  ASSERT_EQ(all.size(), 6u + 2 + 1);
  // A value of five columns widens them all; the sun closes up, the phase is short.
  EXPECT_EQ(all[5],
            "Day    time       kn time       kn time       kn time       kn rise  set    moon");
  // This line is 79 columns long: 7 for the day, 4 x 14 for the events, 11 for the sun times, 5
  // for the phase. "1st qtr" would make it 83.
  EXPECT_EQ(all[6],
            "Wed  1 00:05 F -12.3 03:05 S       06:05 F -12.3 09:05 S       05:11 20:25  1st");
  EXPECT_EQ(all[7], "       12:05 F -12.3 15:05 S       18:05 F -12.3");
  // The 42 blanks are the three unused event slots of 14 columns each.
  EXPECT_EQ(all[8], "Thu  2 01:00 H  10.1" + std::string(42, ' ') + " --:-- --:--");
}

TEST(MonthText, FourColumnValuesKeepTheFullPhase) {
  std::vector<MonthDay> days = Days();
  // The second day's 10.06 prints as 10.1, also four columns, so nothing needs the fifth. The
  // slots shrink to 13 and the full phase ends exactly at column 80.
  for (MonthEvent& e : days[0].events)
    if (e.value) e.value = -2.4;
  const std::string text = MonthText(Heading(true), days);
  EXPECT_NE(text.find("\nWed  1 00:05 F -2.4 03:05 S      06:05 F -2.4 09:05 S      "
                      " 05:11 20:25  1st qtr\n"),
            std::string::npos)
      << text;
}

TEST(MonthHtml, IsOnePageWithARowADayAndEscapedText) {
  MonthHeading heading = Heading(false);
  heading.station = "A & B <harbour>";
  const std::string page = MonthHtml(heading, Days());
  EXPECT_EQ(page.find("<!DOCTYPE html>"), 0u);
  EXPECT_NE(page.find("A &amp; B &lt;harbour&gt;"), std::string::npos);
  EXPECT_EQ(page.find("<harbour>"), std::string::npos);
  std::size_t rows = 0;
  for (std::size_t at = page.find("<tr"); at != std::string::npos; at = page.find("<tr", at + 1))
    ++rows;
  // One row of heads and one for each day: unlike the text, the page keeps all seven events of the
  // first day in one row.
  EXPECT_EQ(rows, 1u + 2);
  EXPECT_NE(page.find("first quarter 03:04"), std::string::npos);
  EXPECT_NE(page.find("<span class=\"high\">10.06</span>"), std::string::npos);
}

}  // namespace
}  // namespace tide
