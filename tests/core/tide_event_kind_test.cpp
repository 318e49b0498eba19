/*
 * Checks by table which event kinds are slack water and which are local peaks of the signed curve.
 */
#include "core/tide_event_kind.hpp"

#include <gtest/gtest.h>

namespace tide {
namespace {

TEST(TideEventKind, SaysWhichKindsAreSlackWaterAndWhichAreMaxima) {
  using K = TideEventKind;
  // Ebb counts below zero, so the weakest ebb is a peak and the strongest a trough.
  const struct {
    TideEventKind kind;
    bool slack;
    bool maximum;
  } cases[] = {
      {K::High, false, true},       {K::Low, false, false},         {K::MaxFlood, false, true},
      {K::MaxEbb, false, false},    {K::MinFlood, false, false},    {K::MinEbb, false, true},
      {K::SlackToEbb, true, false}, {K::SlackToFlood, true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsSlack(c.kind), c.slack) << static_cast<int>(c.kind);
    EXPECT_EQ(IsMaximum(c.kind), c.maximum) << static_cast<int>(c.kind);
  }
}

}  // namespace
}  // namespace tide
