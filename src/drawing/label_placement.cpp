/*
 * Places labels greedily, so that none overlaps another or an obstacle. PlaceLabels takes the
 * requests by priority; for each, FirstFreePlace walks a fixed list of candidate boxes and IsFree
 * tests them against the area and the boxes already taken. A placed box is never moved again, so
 * the order alone decides who gets a contested place.
 */
#include "drawing/label_placement.hpp"

#include <algorithm>
#include <array>
#include <numeric>

namespace tide {
namespace {

constexpr int RowsOut = 3;  // the row beside the mark and two further out

// The candidate box on its side, `row` rows out, slid by `slide` widths.
Box Candidate(const LabelRequest& r, LabelSide side, int row, double slide, double gap) {
  // At a height of 20 and a gap of 5 the rows start 5, 30 and 55 pixels from the mark.
  const double out = gap + row * (r.height + gap);
  const double top = side == LabelSide::Above ? r.y - out - r.height : r.y + out;
  return {r.x - r.width / 2 + slide * r.width, top, r.width, r.height};
}

// Slides a box sideways into the area, when it is narrow enough to fit.
Box KeptInside(Box box, const Box& area) {
  // std::clamp needs a lower limit no greater than the upper one, hence the test; a wider box
  // stays put and fails Inside.
  if (box.width <= area.width) box.left = std::clamp(box.left, area.left, area.Right() - box.width);
  return box;
}

bool IsFree(const Box& box, const Box& area, const std::vector<Box>& taken) {
  return box.Inside(area) &&
         std::none_of(taken.begin(), taken.end(), [&](const Box& t) { return box.Overlaps(t); });
}

std::optional<Box> FirstFreePlace(const LabelRequest& r, const Box& area,
                                  const std::vector<Box>& taken, double gap) {
  constexpr std::array<double, 3> slides{0.0, -0.5, 0.5};
  for (int row = 0; row < RowsOut; ++row)
    for (const double slide : slides) {
      const Box box = KeptInside(Candidate(r, r.side, row, slide, gap), area);
      if (IsFree(box, area, taken)) return box;
    }
  return std::nullopt;
}

}  // namespace

bool Box::Overlaps(const Box& other) const {
  // The comparisons are strict, so boxes that only share an edge do not overlap.
  return left < other.Right() && other.left < Right() && top < other.Bottom() &&
         other.top < Bottom();
}

bool Box::Inside(const Box& area) const {
  return left >= area.left && top >= area.top && Right() <= area.Right() &&
         Bottom() <= area.Bottom();
}

std::vector<std::optional<Box>> PlaceLabels(const std::vector<LabelRequest>& requests,
                                            const Box& area, const std::vector<Box>& obstacles,
                                            double gap) {
  // Sorting indices instead of requests lets each result land at its request's own index.
  std::vector<std::size_t> order(requests.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return requests[a].priority > requests[b].priority;
  });
  std::vector<Box> taken = obstacles;
  std::vector<std::optional<Box>> placed(requests.size());
  for (const std::size_t i : order) {
    placed[i] = FirstFreePlace(requests[i], area, taken, gap);
    if (placed[i]) taken.push_back(*placed[i]);
  }
  return placed;
}

}  // namespace tide
