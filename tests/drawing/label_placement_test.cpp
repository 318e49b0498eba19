#include "drawing/label_placement.hpp"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace tide {
namespace {

const Box Area{0, 0, 400, 200};
constexpr double Gap = 4;

Box MarkAt(double x, double y) {
  return {x - 3, y - 3, 6, 6};
}

TEST(PlaceLabels, ALoneLabelSitsCentredOnItsSide) {
  const auto placed =
      PlaceLabels({{100, 100, 40, 20, LabelSide::Above}, {300, 100, 40, 20, LabelSide::Below}},
                  Area, {MarkAt(100, 100), MarkAt(300, 100)}, Gap);
  ASSERT_TRUE(placed[0] && placed[1]);
  EXPECT_EQ(placed[0]->left, 80);
  EXPECT_EQ(placed[0]->Bottom(), 96);  // gap pixels above the mark's centre
  EXPECT_EQ(placed[1]->left, 280);
  EXPECT_EQ(placed[1]->top, 104);
}

TEST(PlaceLabels, ALabelAtTheEdgeSlidesInside) {
  const auto placed = PlaceLabels(
      {{395, 100, 40, 20, LabelSide::Above}, {2, 30, 40, 20, LabelSide::Above}}, Area, {}, Gap);
  ASSERT_TRUE(placed[0] && placed[1]);
  EXPECT_EQ(placed[0]->Right(), 400);
  EXPECT_EQ(placed[1]->left, 0);
  EXPECT_EQ(placed[1]->Bottom(), 26);
}

TEST(PlaceLabels, ACrowdedLabelMovesAsideThenOutwards) {
  // Three highs 10 pixels apart: the first keeps its place; the second, slid
  // half its width either way, still meets it and goes a row up; the third,
  // slid right, clears the first on the first row.
  const std::vector<LabelRequest> requests{{100, 100, 40, 20, LabelSide::Above},
                                           {110, 100, 40, 20, LabelSide::Above},
                                           {120, 100, 40, 20, LabelSide::Above}};
  const auto placed =
      PlaceLabels(requests, Area, {MarkAt(100, 100), MarkAt(110, 100), MarkAt(120, 100)}, Gap);
  ASSERT_TRUE(placed[0] && placed[1] && placed[2]);
  EXPECT_EQ(placed[0]->left, 80);
  EXPECT_EQ(placed[1]->left, 90);
  EXPECT_EQ(placed[1]->Bottom(), placed[0]->top - Gap);
  EXPECT_EQ(placed[2]->left, placed[0]->Right());
  EXPECT_EQ(placed[2]->top, placed[0]->top);
}

TEST(PlaceLabels, WhereTwoCompeteTheHigherPriorityIsPlacedFirst) {
  // Two highs at one place with room for one label beside them: the later,
  // higher one (priority 10) takes it, the lower one goes a row up.
  const auto placed = PlaceLabels(
      {{100, 100, 40, 20, LabelSide::Above, 9}, {100, 100, 40, 20, LabelSide::Above, 10}}, Area,
      {MarkAt(100, 100)}, Gap);
  ASSERT_TRUE(placed[0] && placed[1]);
  EXPECT_EQ(placed[1]->Bottom(), 96);
  EXPECT_EQ(placed[0]->Bottom(), placed[1]->top - Gap);
}

TEST(PlaceLabels, ALabelWithoutRoomIsLeftOut) {
  const Box tiny{0, 0, 30, 30};
  const auto placed = PlaceLabels({{15, 15, 40, 20, LabelSide::Above}}, tiny, {}, Gap);
  EXPECT_FALSE(placed[0]);
}

TEST(PlaceLabels, DenseLabelsNeverOverlapEachOtherOrTheMarks) {
  std::mt19937 random(15);
  std::uniform_real_distribution<double> x(0, 400), y(20, 180);
  std::vector<LabelRequest> requests;
  std::vector<Box> marks;
  for (int i = 0; i < 60; ++i) {
    requests.push_back({x(random), y(random), 36, 22, i % 2 ? LabelSide::Below : LabelSide::Above});
    marks.push_back(MarkAt(requests.back().x, requests.back().y));
  }
  const auto placed = PlaceLabels(requests, Area, marks, Gap);
  int shown = 0;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    if (!placed[i]) continue;
    ++shown;
    EXPECT_TRUE(placed[i]->Inside(Area));
    for (const Box& mark : marks) {
      EXPECT_FALSE(placed[i]->Overlaps(mark)) << i;
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (placed[j]) {
        EXPECT_FALSE(placed[i]->Overlaps(*placed[j])) << i << " and " << j;
      }
    }
  }
  EXPECT_GT(shown, 10);  // crowded, yet not given up on
}

}  // namespace
}  // namespace tide
