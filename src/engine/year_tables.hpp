#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tide {

// What a model that changes at every New Year (UTC) keeps of its years: the
// tables (or cases) of firstYear..lastYear set up once. A time of another
// year takes one made there and then, which is the model's own business.
template <typename Table>
class YearTables {
 public:
  template <typename Make>
  YearTables(int firstYear, int lastYear, const Make& make) : firstYear_(firstYear) {
    for (int year = firstYear; year <= lastYear; ++year) tables_.push_back(make(year));
  }

  // The set-up table of the year, or nothing.
  const Table* SetUp(int year) const {
    const auto index = static_cast<std::int64_t>(year) - firstYear_;
    if (index < 0 || index >= static_cast<std::int64_t>(tables_.size())) return nullptr;
    return &tables_[static_cast<std::size_t>(index)];
  }

 private:
  int firstYear_;
  std::vector<Table> tables_;  // firstYear_ onwards
};

}  // namespace tide
