#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tide {

// What a model that changes at every New Year (UTC) keeps of its years: the
// tables (or cases) of firstYear..lastYear set up once, and for a time of
// another year one made there and then. Making a table is the model's own
// business, so each call that may need one is given the model's maker.
template <typename Table>
class YearTables {
 public:
  template <typename Make>
  YearTables(int firstYear, int lastYear, const Make& make) : firstYear_(firstYear) {
    for (int year = firstYear; year <= lastYear; ++year) tables_.push_back(make(year));
  }

  // use(table of the year): the set-up one, or one made for the call.
  template <typename Make, typename Use>
  auto With(int year, const Make& make, const Use& use) const {
    if (const Table* set = SetUp(year)) return use(*set);
    const Table made = make(year);
    return use(made);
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
