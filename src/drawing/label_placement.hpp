#pragma once

#include <optional>
#include <vector>

namespace tide {

// An axis-aligned rectangle in pixels, y downwards.
struct Box {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;

  double Right() const { return left + width; }
  double Bottom() const { return top + height; }
  bool Overlaps(const Box& other) const;
  bool Inside(const Box& area) const;
};

enum class LabelSide { Above, Below };

// A label wanted beside a mark at (x, y): a high's above it, a low's below.
struct LabelRequest {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  LabelSide side = LabelSide::Above;
  double priority = 0;  // where labels compete for room, the higher is placed first
};

// Places the labels by priority, highest first (in the order given among
// equals), each at the first free place: centred
// on its side of the mark `gap` pixels away, then slid left or right by half
// its width, then a row further out (up to two rows). It never crosses to
// the other side, where it would sit inside the curve's swing and be read as
// another event's. Free means inside `area`, clear of every label placed
// before and of every obstacle (the marks). A label with no free place is
// left out (nothing at its index); its mark still shows the event.
std::vector<std::optional<Box>> PlaceLabels(const std::vector<LabelRequest>& requests,
                                            const Box& area, const std::vector<Box>& obstacles,
                                            double gap);

}  // namespace tide
