#pragma once

#include <cstddef>
#include <vector>

#include "console/screen.hpp"

namespace tide {

// The rows that have left the screen, oldest first, the most recent
// `capacity` of them: what the terminal lets the user scroll back through.
// The store is a ring, so a year of hourly heights costs no more than its
// last rows and adding a row never moves the others.
class ScreenHistory : public RowWatcher {
 public:
  static constexpr std::size_t DefaultCapacity = 10000;  // 800 KB of cells

  explicit ScreenHistory(std::size_t capacity = DefaultCapacity);

  void RowLeft(const ScreenRow& row) override;

  std::size_t Size() const { return size_; }
  std::size_t Capacity() const { return rows_.size(); }
  // Row 0 is the oldest kept.
  const ScreenRow& Row(std::size_t index) const;

 private:
  std::vector<ScreenRow> rows_;
  std::size_t next_ = 0;  // where the next row goes
  std::size_t size_ = 0;
};

}  // namespace tide
