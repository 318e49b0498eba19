#include "engine/turning_point.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/sign.hpp"

namespace tide {
namespace {

// A semidiurnal wave with a strong quarter-diurnal overtide (speeds 1 and 2
// rad/h, amplitudes 1 and 0.4, phase 330 degrees): its curve has a shoulder
// where the rate comes close to 0 without changing sign.
Prediction ShoulderedWave(HoursSinceStart t) {
  const double a = 0.4;
  const double phase = 330 * M_PI / 180;
  const double w = 2 * t + phase;
  return Prediction{std::cos(t) + a * std::cos(w), -std::sin(t) - a * 2 * std::sin(w),
                    -std::cos(t) - a * 4 * std::cos(w)};
}

// The roots of ShoulderedWave's rate up to 32 hours, from a 0.0001-hour scan.
const std::vector<double> ShoulderedWaveRoots = {
    0.1609, 2.3657, 6.4441, 8.6489, 12.7273, 14.9321, 19.0105, 21.2152, 25.2936, 27.4984, 31.5768};

// The search as the refinement alone gives it, without the bracket check.
CurvePoint UncheckedTurningPoint(const Curve& curve, HoursSinceStart from, double reference) {
  const std::optional<SignChange> change = WalkToSignChange(curve, from, reference, 1e9);
  return RefineByNewton(curve, change->hi).point;
}

TEST(TurningPoint, DampedRefinementAloneStallsOnAShoulderAndRepeatsItself) {
  // Hand-run of the plain walk and refinement from the turning point at 6.4441:
  // it stops at 10.2518 where the rate is still 0.0122, then comes back to
  // the same minute from there on every pass.
  const Curve curve = ShoulderedWave;
  const CurvePoint first = UncheckedTurningPoint(
      curve, 6.444139717386654, ShoulderedWave(6.444139717386654).acceleration * ReferenceInterval);
  EXPECT_NEAR(first.time, 10.2518, 0.0005);
  EXPECT_GT(std::fabs(first.prediction.rate), 0.01);
  const CurvePoint again =
      UncheckedTurningPoint(curve, first.time, first.prediction.acceleration * ReferenceInterval);
  EXPECT_LT(std::fabs(again.time - first.time), 1.0 / 60);
}

TEST(TurningPoint, FindsEveryRootOfAShoulderedCurveOnce) {
  const Curve curve = ShoulderedWave;
  std::vector<double> found;
  HoursSinceStart t = 0;
  double reference = curve(0).rate;
  while (t < 30) {
    const std::optional<CurvePoint> point = FindTurningPoint(curve, t, reference, 100);
    ASSERT_TRUE(point.has_value());
    ASSERT_GT(point->time, t);
    t = point->time;
    reference = point->prediction.acceleration * ReferenceInterval;
    found.push_back(t);
  }
  ASSERT_EQ(found.size(), ShoulderedWaveRoots.size());
  for (std::size_t k = 0; k < found.size(); ++k) {
    // Bisection leaves the root within half its 0.005-hour bracket (plus the scan's step).
    EXPECT_NEAR(found[k], ShoulderedWaveRoots[k], 0.0027) << "turning point " << k;
  }
}

TEST(TurningPoint, KeepsAConvergedNewtonResultUnchanged) {
  // cos(t/2): rate -sin(t/2)/2 turns at 2 pi; Newton converges there, inside
  // the walk's bracket [6.0, 7.5], so the refinement's point is the result.
  const Curve curve = [](HoursSinceStart t) {
    return Prediction{std::cos(t / 2), -std::sin(t / 2) / 2, -std::cos(t / 2) / 4};
  };
  const std::optional<SignChange> change = WalkToSignChange(curve, 0, -1e-3, 100);
  ASSERT_TRUE(change.has_value());
  EXPECT_DOUBLE_EQ(change->lo, 6.0);
  EXPECT_DOUBLE_EQ(change->hi.time, 6.0 + 1.5);
  EXPECT_EQ(change->oldSign, -1);
  const Refinement newton = RefineByNewton(curve, change->hi);
  EXPECT_TRUE(newton.converged);
  const std::optional<CurvePoint> point = FindTurningPoint(curve, 0, -1e-3, 100);
  ASSERT_TRUE(point.has_value());
  EXPECT_EQ(point->time, newton.point.time);
  EXPECT_NEAR(point->time, 2 * M_PI, 1e-6);
}

TEST(TurningPoint, WalkPointWithARateOfExactlyZeroIsTheTurningPoint) {
  // Rate t - 3: the second walk point, 3.0, has rate 0 exactly.
  int evaluations = 0;
  const Curve curve = [&evaluations](HoursSinceStart t) {
    ++evaluations;
    return Prediction{(t - 3) * (t - 3) / 2, t - 3, 1};
  };
  const std::optional<CurvePoint> point = FindTurningPoint(curve, 0, -3, 100);
  ASSERT_TRUE(point.has_value());
  EXPECT_EQ(point->time, 3.0);
  EXPECT_EQ(evaluations, 2);  // no refinement step is taken
}

TEST(TurningPoint, ZeroAccelerationEndsTheRefinementAndTheBracketIsHalved) {
  // A rate that steps from -1 to +1 at 2.2 with no acceleration anywhere:
  // Newton cannot move, so the bisection finds the step.
  const Curve curve = [](HoursSinceStart t) { return Prediction{0, t < 2.2 ? -1.0 : 1.0, 0}; };
  const Refinement newton = RefineByNewton(curve, CurvePoint{3.0, curve(3.0)});
  EXPECT_FALSE(newton.converged);
  EXPECT_EQ(newton.point.time, 3.0);
  const std::optional<CurvePoint> point = FindTurningPoint(curve, 0, -1, 100);
  ASSERT_TRUE(point.has_value());
  EXPECT_NEAR(point->time, 2.2, 0.0025);
}

TEST(TurningPoint, NewtonResultOutsideTheBracketIsReplacedByBisection) {
  // Rate (t - 1)(t - 2)(t - 8)/10 from 1.5 (old sign +): the walk sees the sign
  // change between 1.5 and 3.0, where Newton heads for the root at 1 behind
  // the bracket; the answer is the root at 2 inside it.
  const Curve curve = [](HoursSinceStart t) {
    const double rate = (t - 1) * (t - 2) * (t - 8) / 10;
    const double acceleration = ((t - 2) * (t - 8) + (t - 1) * (t - 8) + (t - 1) * (t - 2)) / 10;
    return Prediction{0, rate, acceleration};
  };
  const std::optional<CurvePoint> point = FindTurningPoint(curve, 0, 1, 100);
  ASSERT_TRUE(point.has_value());
  EXPECT_NEAR(point->time, 2.0, 0.0025);
}

// A rate of t - root with acceleration 1: Newton lands on the root exactly.
Curve LinearRate(double root) {
  return [root](HoursSinceStart t) { return Prediction{0, t - root, 1}; };
}

TEST(TurningPoint, KeepsANewtonRootAHairAfterTheLastWalkPointWithTheOldSign) {
  // Walk points 1.5, 3.0 (still below the root), 4.5: the root lies 0.0005 h
  // after the bracket's start, where halving the bracket would move it.
  const Curve curve = LinearRate(3.0005);
  const std::optional<SignChange> change = WalkToSignChange(curve, 0, -1, 100);
  ASSERT_TRUE(change.has_value());
  EXPECT_EQ(change->lo, 3.0);
  const std::optional<CurvePoint> point = FindTurningPoint(curve, 0, -1, 100);
  ASSERT_TRUE(point.has_value());
  EXPECT_NEAR(point->time, 3.0005, 1e-12);
  EXPECT_GT(std::fabs(BisectSignChange(curve, *change).time - 3.0005), 1e-4);
}

TEST(TurningPoint, BisectsWhenNewtonLandsOnTheOtherTurningPointOfAClosePair) {
  // Rate (t - 3.7)(t - 4.503): the walk's sign change is [3.0, 4.5], from +
  // to -, so it holds the maximum at 3.7. Newton from 4.5 converges on 4.503,
  // within 0.005 hours of the bracket, but that root is the minimum after it:
  // kept, it would list two lows in a row. The bisection gives the maximum.
  const Curve curve = [](HoursSinceStart t) {
    return Prediction{0, (t - 3.7) * (t - 4.503), 2 * t - 3.7 - 4.503};
  };
  const std::optional<SignChange> change = WalkToSignChange(curve, 0, 1, 100);
  ASSERT_TRUE(change.has_value());
  EXPECT_EQ(change->hi.time, 4.5);
  const Refinement newton = RefineByNewton(curve, change->hi);
  EXPECT_TRUE(newton.converged);
  EXPECT_NEAR(newton.point.time, 4.503, 1e-4);
  const std::optional<CurvePoint> point = FindTurningPoint(curve, 0, 1, 100);
  ASSERT_TRUE(point.has_value());
  EXPECT_EQ(point->time, BisectSignChange(curve, *change).time);
  EXPECT_NEAR(point->time, 3.7, 0.005);
}

// The kinds: a maximum ends a rise, a minimum a fall; a zero acceleration, or
// a bracket entered with a zero rate, takes any root.
TEST(TurningPoint, TellsTheKindOfTurningPointASignChangeMakes) {
  struct Case {
    double acceleration;
    int oldSign;
    bool expected;
  };
  const Case cases[] = {{-2, 1, true}, {2, 1, false}, {2, -1, true}, {-2, -1, false},
                        {0, 1, true},  {0, -1, true}, {3, 0, true},  {-3, 0, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(IsTurningPointOfKind(Prediction{0, 0, c.acceleration}, c.oldSign), c.expected)
        << c.acceleration << " after " << c.oldSign;
  }
}

// M2 with two fast overtides (found by a random search): from the turning point
// at t0, the first walk step already changes sign, and Newton from there
// converges back on t0 itself. The step-by-step search would give t0 again and
// again; the turning point of the bracket comes from bisection.
Prediction WaveThatTurnsBack(HoursSinceStart t) {
  struct Wave {
    double amplitude, speed, phase;
  };
  constexpr Wave waves[] = {{1.0, 0.5059, 3.0816505081178716},
                            {0.15147905551698623, 3.0351, 2.6091709007492825},
                            {0.17174748627339598, 2.5293, 5.372576626008867}};
  Prediction p;
  for (const Wave& w : waves) {
    const double a = w.speed * t + w.phase;
    p.value += w.amplitude * std::cos(a);
    p.rate -= w.amplitude * w.speed * std::sin(a);
    p.acceleration -= w.amplitude * w.speed * w.speed * std::cos(a);
  }
  return p;
}

TEST(TurningPoint, NeverGivesBackTheTurningPointItStartedFrom) {
  const Curve curve = WaveThatTurnsBack;
  const double t0 = 24.738931466790937;  // a root of the rate, bisected to the last bit
  ASSERT_NE(Sign(curve(t0 - 1e-9).rate), Sign(curve(t0 + 1e-9).rate));
  const double reference = curve(t0).acceleration * ReferenceInterval;
  const std::optional<SignChange> change = WalkToSignChange(curve, t0, reference, 100);
  ASSERT_TRUE(change.has_value());
  EXPECT_EQ(change->lo, t0);  // the first step changed the sign
  const Refinement newton = RefineByNewton(curve, change->hi);
  ASSERT_TRUE(newton.converged);
  ASSERT_LT(std::fabs(newton.point.time - t0), 1e-5);

  const std::optional<CurvePoint> point = FindTurningPoint(curve, t0, reference, 100);
  ASSERT_TRUE(point.has_value());
  EXPECT_GT(point->time, t0 + RefinementTolerance);
  EXPECT_LE(point->time, change->hi.time);
  EXPECT_NE(Sign(curve(point->time - 0.0025).rate), Sign(curve(point->time + 0.0025).rate));
}

TEST(TurningPoint, ConstantCurveEndsTheWalkPastItsLimit) {
  int evaluations = 0;
  const Curve curve = [&evaluations](HoursSinceStart) {
    ++evaluations;
    return Prediction{1.5, 0, 0};
  };
  EXPECT_FALSE(FindTurningPoint(curve, 0, 0, 48).has_value());
  // Walk points 1.5, 3.0, ... 48.0 are within the limit; 49.5 is the first beyond it.
  EXPECT_EQ(evaluations, 33);
}

}  // namespace
}  // namespace tide
