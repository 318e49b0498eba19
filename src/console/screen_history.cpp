#include "console/screen_history.hpp"

#include <algorithm>

namespace tide {

ScreenHistory::ScreenHistory(std::size_t capacity) : rows_(std::max<std::size_t>(capacity, 1)) {}

void ScreenHistory::RowLeft(const ScreenRow& row) {
  rows_[next_] = row;
  next_ = (next_ + 1) % rows_.size();
  size_ = std::min(size_ + 1, rows_.size());
}

const ScreenRow& ScreenHistory::Row(std::size_t index) const {
  // The oldest row sits where the next one will go once the ring is full.
  const std::size_t oldest = size_ == rows_.size() ? next_ : 0;
  return rows_[(oldest + index) % rows_.size()];
}

}  // namespace tide
