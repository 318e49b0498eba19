#include "engine/kernel.hpp"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>

#include "astro/angles.hpp"
#include "calendar/parse_date.hpp"
#include "engine/case_span.hpp"
#include "engine/case_table.hpp"
#include "station/station_loader.hpp"

namespace tide {
namespace {

ConstituentTable SingleConstituent(int row, double fH, double speed, double phase) {
  ConstituentTable table = CaseTableOfZeros();
  table.Row(row).fH = fH;
  table.Row(row).speed = speed;
  table.Row(row).phase = phase;
  return table;
}

// The table as a station of the kind and mean level leaves it.
ConstituentTable OfKind(ConstituentTable table, double kind, double z0) {
  table.kind = CurveKindOf(kind);
  table.z0 = z0;
  return table;
}

// fH = 2, speed 0.5 rad/h, phase 0: the worked values at T = 0 and T = pi hours.
TEST(EvaluatePrediction, GivesValueRateAndAccelerationOfOneConstituent) {
  const ConstituentTable table = SingleConstituent(1, 2.0, 0.5, 0.0);
  for (double kind : {0.0, 1.0}) {
    const ConstituentTable asKind = OfKind(table, kind, 0.25);
    const Prediction atStart = EvaluatePrediction(asKind, 0.0);
    EXPECT_DOUBLE_EQ(atStart.value, 2.25) << kind;
    EXPECT_DOUBLE_EQ(atStart.rate, 0.0) << kind;
    EXPECT_DOUBLE_EQ(atStart.acceleration, -0.5) << kind;
    const Prediction later = EvaluatePrediction(asKind, Pi);
    EXPECT_NEAR(later.value, 0.25, 1e-15) << kind;
    EXPECT_DOUBLE_EQ(later.rate, -1.0) << kind;
    EXPECT_NEAR(later.acceleration, 0.0, 1e-15) << kind;
  }
}

// Square-root currents: S = -4 (one constituent at its trough) and z0 = 0.5 give
// -2 + 0.5 = -1.5; rate and acceleration stay those of S.
TEST(EvaluatePrediction, TakesTheSignedRootForSquareRootCurrents) {
  const ConstituentTable table = SingleConstituent(3, 4.0, 0.5, Pi);
  const Prediction root = EvaluatePrediction(OfKind(table, 2, 0.5), 0.0);
  const Prediction plain = EvaluatePrediction(OfKind(table, 1, 0.5), 0.0);
  EXPECT_DOUBLE_EQ(root.value, -1.5);
  EXPECT_DOUBLE_EQ(plain.value, -3.5);
  EXPECT_EQ(root.rate, plain.rate);
  EXPECT_EQ(root.acceleration, plain.acceleration);
  EXPECT_DOUBLE_EQ(root.acceleration, 0.5 * 0.5 * 4.0);

  const ConstituentTable positive = SingleConstituent(3, 9.0, 0.5, 0.0);
  EXPECT_DOUBLE_EQ(EvaluatePrediction(OfKind(positive, 2, 0.5), 0.0).value, 3.5);
}

TEST(EvaluatePrediction, GivesTheMeanLevelWithoutConstituents) {
  const ConstituentTable empty;
  for (double kind : {0.0, 1.0, 2.0}) {
    for (double t : {0.0, 13.5, 8000.0}) {
      const Prediction p = EvaluatePrediction(OfKind(empty, kind, 1.75), t);
      EXPECT_EQ(p.value, 1.75) << kind << " at " << t;
      EXPECT_EQ(p.rate, 0.0) << kind << " at " << t;
      EXPECT_EQ(p.acceleration, 0.0) << kind << " at " << t;
    }
  }
}

// Rows with fH exactly 0 are skipped even when their other columns are not finite.
TEST(EvaluatePrediction, SkipsRowsWithoutAmplitude) {
  ConstituentTable table = SingleConstituent(1, 1.0, 0.5, 0.0);
  table.Row(2).speed = std::nan("");
  table.Row(2).phase = std::nan("");
  const Prediction p = EvaluatePrediction(OfKind(table, 0, 0.0), 2.0);
  EXPECT_DOUBLE_EQ(p.value, std::cos(1.0));
}

// At T = 0 the arguments are the phases, reduced into one turn: a phase of 650
// degrees acts as 290 degrees. Two rows add up in table order.
TEST(EvaluatePrediction, SumsTheRowsFromTheirPhases) {
  ConstituentTable table = SingleConstituent(1, 1.5, 0.5, 650 * DegreesToRadians);
  table.Row(7).fH = 0.5;
  table.Row(7).speed = 1.2;
  table.Row(7).phase = -0.4;
  const Prediction p = EvaluatePrediction(OfKind(table, 0, 0.0), 0.0);
  const double a1 = 290 * DegreesToRadians;
  EXPECT_NEAR(p.value, 1.5 * std::cos(a1) + 0.5 * std::cos(-0.4), 1e-14);
  EXPECT_NEAR(p.rate, -1.5 * 0.5 * std::sin(a1) - 0.5 * 1.2 * std::sin(-0.4), 1e-14);
  EXPECT_NEAR(p.acceleration, -0.25 * 1.5 * std::cos(a1) - 1.44 * 0.5 * std::cos(-0.4), 1e-14);
}

// The rate and the acceleration are the derivatives of the value: central differences
// over a few minutes agree (heights of a plain station, not a timing test).
TEST(EvaluatePrediction, GivesTheDerivativesOfTheSum) {
  ConstituentTable table = SingleConstituent(1, 3.1, 0.5059, 1.0);
  table.Row(4).fH = 1.2;
  table.Row(4).speed = 0.2625;
  table.Row(4).phase = 4.0;
  table = OfKind(table, 0, 5.0);
  const double h = 1e-3;
  for (double t : {0.0, 17.25, 4000.5}) {
    const Prediction before = EvaluatePrediction(table, t - h);
    const Prediction at = EvaluatePrediction(table, t);
    const Prediction after = EvaluatePrediction(table, t + h);
    EXPECT_NEAR(at.rate, (after.value - before.value) / (2 * h), 1e-6) << t;
    EXPECT_NEAR(at.acceleration, (after.rate - before.rate) / (2 * h), 1e-6) << t;
  }
}

// The sum, step by step in table order, as a reference for the kernel's grouping of
// its sines and cosines: the results must agree in every bit.
Prediction SinglePassInTableOrder(const ConstituentTable& table, double t) {
  double S = 0, rate = 0, acceleration = 0;
  for (int k = 1; k <= ConstituentCount; ++k) {
    const ConstituentRow& row = table.Row(k);
    if (row.fH == 0) continue;
    const double a = ReduceRadians(row.speed * t + row.phase);
    const double c = row.fH * std::cos(a);
    S = S + c;
    rate = rate - row.fH * row.speed * std::sin(a);
    acceleration = acceleration - row.speed * row.speed * c;
  }
  if (table.kind == CurveKind::SquareRootCurrents)
    S = S > 0 ? std::sqrt(S) : (S < 0 ? -std::sqrt(-S) : 0.0);
  return {S + table.z0, rate, acceleration};
}

TEST(EvaluatePrediction, AgreesInEveryBitWithASinglePassInTableOrder) {
  ConstituentTable table = CaseTableOfZeros();
  for (int k = 1; k <= ConstituentCount; ++k) {
    table.Row(k).fH = k % 5 == 0 ? 0.0 : 0.05 * k - 0.4;  // some rows empty, some negative
    table.Row(k).speed = 0.0007 + 0.0517 * k;
    table.Row(k).phase = 0.83 * k - 9.0;
  }
  table.Row(1).phase = -1e-20;  // at T = 0 this reduces to 2 pi itself, the edge of a turn
  for (double kind : {0.0, 2.0}) {
    const ConstituentTable asKind = OfKind(table, kind, 3.5);
    const Prediction atStart = EvaluatePrediction(asKind, 0.0);
    EXPECT_EQ(atStart.value, SinglePassInTableOrder(asKind, 0.0).value) << kind;
    for (double t = -30.0; t < 9000.0; t += 7.77) {
      const Prediction expected = SinglePassInTableOrder(asKind, t);
      const Prediction p = EvaluatePrediction(asKind, t);
      ASSERT_EQ(p.value, expected.value) << kind << " at " << t;
      ASSERT_EQ(p.rate, expected.rate) << kind << " at " << t;
      ASSERT_EQ(p.acceleration, expected.acceleration) << kind << " at " << t;
    }
  }
}

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The kernel takes each constituent's sine and cosine from one sincos call. The
// C library's sincos must give the bits of its sin and cos, on this machine's
// library: arguments in the reduced range, around its edges, beyond it and huge.
TEST(Sincos, GivesTheBitsOfSinAndCos) {
  std::mt19937_64 random(20261222);
  std::uniform_real_distribution<double> turn(0.0, TwoPi);
  std::uniform_real_distribution<double> exponent(-30.0, 300.0);
  std::vector<double> arguments = {0.0, -0.0, 1e-300, TwoPi, Pi, Pi / 2, 3 * Pi / 2, -1e-20};
  for (int k = 0; k < 1000000; ++k) arguments.push_back(turn(random));
  for (int k = 0; k < 100000; ++k) arguments.push_back(-turn(random));
  for (int k = 0; k < 100000; ++k) arguments.push_back(std::pow(10.0, exponent(random)));
  for (const double edge : {0.0, Pi / 4, Pi / 2, Pi, 3 * Pi / 2, TwoPi}) {
    for (const double direction : {10.0, -10.0}) {
      double x = edge;
      for (int k = 0; k < 1000; ++k) {
        x = std::nextafter(x, direction);
        arguments.push_back(x);
      }
    }
  }
  int differing = 0;
  for (const double x : arguments) {
    double sine;
    double cosine;
    ::sincos(x, &sine, &cosine);
    if (!SameBits(sine, std::sin(x)) || !SameBits(cosine, std::cos(x))) {
      if (++differing <= 5) ADD_FAILURE() << "sincos differs from sin and cos at " << x;
    }
  }
  EXPECT_EQ(differing, 0) << "of " << arguments.size() << " arguments";
}

// The sum written out from its description: every sine in table order, then every
// cosine (separate loops, so that no compiler joins them into sincos calls), then
// the sums in table order.
Prediction SeparateSinesAndCosines(const ConstituentTable& table, double t) {
  std::array<double, ConstituentCount + 1> a{};
  std::array<double, ConstituentCount + 1> sine{};
  std::array<double, ConstituentCount + 1> cosine{};
  for (int k = 1; k <= ConstituentCount; ++k) {
    const ConstituentRow& row = table.Row(k);
    if (row.fH != 0) a[static_cast<std::size_t>(k)] = ReduceRadians(row.speed * t + row.phase);
  }
  for (std::size_t k = 1; k < a.size(); ++k) sine[k] = std::sin(a[k]);
  for (std::size_t k = 1; k < a.size(); ++k) cosine[k] = std::cos(a[k]);
  double S = 0, rate = 0, acceleration = 0;
  for (int k = 1; k <= ConstituentCount; ++k) {
    const ConstituentRow& row = table.Row(k);
    if (row.fH == 0) continue;
    const double c = row.fH * cosine[static_cast<std::size_t>(k)];
    S = S + c;
    rate = rate - row.fH * row.speed * sine[static_cast<std::size_t>(k)];
    acceleration = acceleration - row.speed * row.speed * c;
  }
  if (table.kind == CurveKind::SquareRootCurrents)
    S = S > 0 ? std::sqrt(S) : (S < 0 ? -std::sqrt(-S) : 0.0);
  return {S + table.z0, rate, acceleration};
}

// The shipped stations and the square-root current fixture, over cases far apart,
// at times spread irregularly over a year and beyond either end, and at huge times.
TEST(EvaluatePrediction, GivesTheBitsOfSeparateSinesAndCosinesOnRealStations) {
  const std::string shipped = std::string(TIDE_STATIONS_DIR) + "/";
  const std::string stations[] = {
      shipped + "BOSTON.TXT", shipped + "CHASHARB.TXT", shipped + "PENSACOL.TXT",
      shipped + "SEATTLE.TXT",
      std::string(TIDE_SOURCE_DIR) + "/tests/fixtures/products/SQRTCUR.TXT"};
  std::mt19937_64 random(37);
  std::uniform_real_distribution<double> hours(-48.0, 366.0 * 24 + 48.0);
  int evaluations = 0;
  for (const std::string& name : stations) {
    StationData station;
    ASSERT_FALSE(LoadStationData(name, station).refused) << name;
    for (const char* start : {"1905/03/01", "2026/01/01", "2098/07/15"}) {
      const DayNumber startDay = ParseDate(start).dayNumber;
      const CaseSpan span = MakeCaseSpan(startDay, startDay + 365);
      const ConstituentTable table = BuildCaseTable(station, span.startDay, span.middleDay);
      std::vector<double> times = {0.0, -1e-9, 1e6, 1e12, -3e15, 1.7e308};
      for (int k = 0; k < 8000; ++k) times.push_back(hours(random));
      for (const double t : times) {
        const Prediction p = EvaluatePrediction(table, t);
        const Prediction expected = SeparateSinesAndCosines(table, t);
        ASSERT_TRUE(SameBits(p.value, expected.value)) << name << " " << start << " at " << t;
        ASSERT_TRUE(SameBits(p.rate, expected.rate)) << name << " " << start << " at " << t;
        ASSERT_TRUE(SameBits(p.acceleration, expected.acceleration))
            << name << " " << start << " at " << t;
        ASSERT_TRUE(SameBits(EvaluateValue(table, t), expected.value))
            << "value alone: " << name << " " << start << " at " << t;
        ++evaluations;
      }
    }
  }
  EXPECT_EQ(evaluations, 5 * 3 * 8006);
}

// Both kinds of current too: the signed root for kind 2, the sum for the others.
TEST(EvaluateValue, IsTheValueOfThePredictionForEveryKind) {
  ConstituentTable rows = CaseTableOfZeros();
  rows.Row(1) = {"M2", 0.5059, 0.3, 0.2, 1, 1.7};
  rows.Row(4) = {"S2", 0.5236, 1.1, -4.0, 1, 0.4};
  for (double kind : {0.0, 1.0, 2.0}) {
    const ConstituentTable table = OfKind(rows, kind, 0.25);
    for (double t : {0.0, 3.25, 11.5, 8000.0, -40.0}) {
      EXPECT_TRUE(SameBits(EvaluateValue(table, t), EvaluatePrediction(table, t).value))
          << "kind " << kind << " at " << t;
    }
  }
}

// The case kernel takes the case's table, at most the 37 rows;
// a longer one is the general model's, for its own kernel.
TEST(EvaluatePrediction, RefusesATableLongerThanTheThirtySeven) {
  ConstituentTable table = CaseTableOfZeros();
  table.rows.push_back(ConstituentRow{"MA2", 0.5, 0, 0, 1, 1});
  EXPECT_THROW(EvaluatePrediction(table, 1), std::logic_error);
  EXPECT_THROW(EvaluateValue(table, 1), std::logic_error);
  table.rows.pop_back();
  EXPECT_EQ(EvaluatePrediction(table, 1).value, 0);
}

}  // namespace
}  // namespace tide
