// The search lists the turning point of the sign change it walked to first,
// and the next one of a close pair too when Newton lands on it just past the
// bracket: every point it gives is a true turning point, none is lost, and
// maxima and minima alternate. Checked against the rate's sign changes
// sampled each minute.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/kernel.hpp"
#include "engine/turning_point.hpp"
#include "support/case_fixture.hpp"

namespace tide {
namespace {

using testing::CaseRecord;
using testing::SetUpCase;
using testing::ShippedStation;

struct Listing {
  std::vector<CurvePoint> points;
  HoursSinceStart end = 0;  // the last hour the sampling must cover
};

// The turning points the highs and lows list for a case from `start` to `end`.
Listing ListCase(const CaseRecord& record) {
  const ConstituentTable& table = record.table;
  const Curve curve = [&table](HoursSinceStart t) { return EvaluatePrediction(table, t); };
  const double hours = record.span.hourCount;
  TurningPointSearch search(curve, 0, hours, hours + WalkOverrun);
  Listing listing;
  while (const std::optional<CurvePoint> point = search.Next()) listing.points.push_back(*point);
  listing.end = listing.points.empty() ? hours : listing.points.back().time + 0.1;
  return listing;
}

struct SampledTurn {
  double time = 0;  // the minute after which the rate has its new sign
  bool maximum = false;
};

// Every change of the rate's sign between minutes from 0 to `end`.
std::vector<SampledTurn> SampledTurns(const ConstituentTable& table, double end) {
  std::vector<SampledTurn> turns;
  double before = EvaluatePrediction(table, 0).rate;
  for (int minute = 1; minute / 60.0 <= end; ++minute) {
    const double rate = EvaluatePrediction(table, minute / 60.0).rate;
    if ((before > 0 && rate <= 0) || (before < 0 && rate >= 0)) {
      turns.push_back({minute / 60.0, before > 0});
    }
    if (rate != 0) before = rate;
  }
  return turns;
}

bool IsMaximum(const CurvePoint& point) {
  return point.prediction.acceleration < 0;
}

// Each listed point lies within a minute of a sampled sign change of its own
// kind, and no two in a row have the same kind.
void ExpectTrueAndAlternating(const CaseRecord& record, const std::string& label) {
  const Listing listing = ListCase(record);
  const std::vector<SampledTurn> turns = SampledTurns(record.table, listing.end);
  for (std::size_t k = 0; k < listing.points.size(); ++k) {
    const CurvePoint& point = listing.points[k];
    bool matched = false;
    for (const SampledTurn& turn : turns) {
      if (turn.maximum == IsMaximum(point) &&
          std::fabs(turn.time - point.time) <= 1.0 / 60 + 0.005) {
        matched = true;
      }
    }
    EXPECT_TRUE(matched) << label << ": no sign change of its kind near hour " << point.time;
    if (k > 0) {
      EXPECT_NE(IsMaximum(point), IsMaximum(listing.points[k - 1]))
          << label << ": two of a kind in a row at hours " << listing.points[k - 1].time << " and "
          << point.time;
    }
  }
}

// The sampled maximum nearest to `hour`, to the minute.
bool HasPointNear(const Listing& listing, double hour, bool maximum) {
  for (const CurvePoint& point : listing.points) {
    if (IsMaximum(point) == maximum && std::fabs(point.time - hour) < 1.0 / 60) return true;
  }
  return false;
}

// Every sampled sign change of the rate within the case's hours has a listed
// point of its kind within a minute: nothing of a close pair is lost.
void ExpectEverySampledTurnListed(const CaseRecord& record, const std::string& label) {
  const Listing listing = ListCase(record);
  for (const SampledTurn& turn : SampledTurns(record.table, record.span.hourCount)) {
    bool listed = false;
    for (const CurvePoint& point : listing.points) {
      if (IsMaximum(point) == turn.maximum && std::fabs(turn.time - point.time) <= 1.0 / 60 + 0.005) {
        listed = true;
      }
    }
    EXPECT_TRUE(listed) << label << ": the " << (turn.maximum ? "maximum" : "minimum")
                        << " near hour " << turn.time << " is not listed";
  }
}

// The reproductions: Pensacola's high of 1917/02/24 02:48 (0.2 ft) between
// the lows of 02/23 20:06 and 02/24 03:36, where Newton lands on the other
// kind and the bracket's own point alone is the answer.
TEST(TurningPointKind, ListsTheBracketsOwnTurningPointOfAClosePair) {
  CaseRecord pensacola;
  SetUpCase(pensacola, ShippedStation("PENSACOL.TXT"), "1917/02/23", "1917/02/24");
  const Listing low = ListCase(pensacola);
  EXPECT_TRUE(HasPointNear(low, 24 + 2 + 48.0 / 60, true));
  EXPECT_TRUE(HasPointNear(low, 20 + 6.0 / 60, false));
  EXPECT_TRUE(HasPointNear(low, 24 + 3 + 36.0 / 60, false));
  ExpectTrueAndAlternating(pensacola, "PENSACOL.TXT 1917/02/23");
  ExpectEverySampledTurnListed(pensacola, "PENSACOL.TXT 1917/02/23");
}

// Close triples: Newton lands past the bracket's own turning point on the
// next one, of the other kind, and the one after that lies within the next
// walk step. The rate changes sign at Charleston on 1975/08/17 at 07:49
// (minimum), 13:20 (maximum), 13:49 (minimum), 14:50 (maximum) and 20:27
// (minimum), and on 1958/08/25 at 14:12 and 15:13 (the day's strongest
// flood) among others: all of them are listed.
TEST(TurningPointKind, ListsEveryTurningPointOfACloseTriple) {
  CaseRecord charleston;
  SetUpCase(charleston, ShippedStation("CHASHARB.TXT"), "1975/08/17", "1975/08/17");
  const Listing current = ListCase(charleston);
  EXPECT_TRUE(HasPointNear(current, 7 + 49.0 / 60, false));
  EXPECT_TRUE(HasPointNear(current, 13 + 20.0 / 60, true));
  EXPECT_TRUE(HasPointNear(current, 13 + 49.0 / 60, false));
  EXPECT_TRUE(HasPointNear(current, 14 + 50.0 / 60, true));
  EXPECT_TRUE(HasPointNear(current, 20 + 27.0 / 60, false));
  ExpectTrueAndAlternating(charleston, "CHASHARB.TXT 1975/08/17");
  ExpectEverySampledTurnListed(charleston, "CHASHARB.TXT 1975/08/17");

  CaseRecord strongest;
  SetUpCase(strongest, ShippedStation("CHASHARB.TXT"), "1958/08/25", "1958/08/25");
  const Listing flood = ListCase(strongest);
  EXPECT_TRUE(HasPointNear(flood, 14 + 12.0 / 60, false));
  EXPECT_TRUE(HasPointNear(flood, 15 + 12.0 / 60, true) || HasPointNear(flood, 15 + 13.0 / 60, true));
  ExpectTrueAndAlternating(strongest, "CHASHARB.TXT 1958/08/25");
  ExpectEverySampledTurnListed(strongest, "CHASHARB.TXT 1958/08/25");
}

// Random months over 1900-2100 on the shipped stations (a fixed seed, so a
// failure repeats).
TEST(TurningPointKind, EveryListedPointIsATrueOneAndKindsAlternate) {
  const std::string stations[] = {"BOSTON.TXT", "CHASHARB.TXT", "PENSACOL.TXT", "SEATTLE.TXT"};
  std::mt19937 random(20261225);
  std::uniform_int_distribution<int> year(1900, 2099);
  std::uniform_int_distribution<int> month(1, 12);
  for (const std::string& station : stations) {
    for (int k = 0; k < 6; ++k) {
      const int y = year(random);
      const int m = month(random);
      char start[16];
      char end[16];
      std::snprintf(start, sizeof start, "%04d/%02d/01", y, m);
      std::snprintf(end, sizeof end, "%04d/%02d/28", y, m);
      CaseRecord record;
      SetUpCase(record, ShippedStation(station), start, end);
      ExpectTrueAndAlternating(record, station + " " + start);
    }
  }
}

}  // namespace
}  // namespace tide
