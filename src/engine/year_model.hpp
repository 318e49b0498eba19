#pragma once

#include <concepts>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/prediction.hpp"
#include "engine/tide_model.hpp"
#include "engine/walked_model.hpp"
#include "engine/year_tables.hpp"

namespace tide {

// How a station's constants become the model of one UTC calendar year: the
// node factors, the arguments and the kernel that go with where the constants
// come from (CaseFormulas for station data files, AgencyConvention for a
// catalogue station's published constants).
class YearConvention {
 public:
  virtual ~YearConvention() = default;

  virtual bool IsCurrent() const = 0;

  // The model of `year` on the command line's axis (hours since 1970-01-01
  // 00:00 UTC); YearModel asks it for the walk of its Events from the year's
  // New Year or later in the year, which must be those of its walk from New
  // Year whatever the start and end asked for. Throws what the convention
  // refuses in the constants.
  virtual std::unique_ptr<const WalkedModel> MakeYear(int year) const = 0;
};

// The command line's model: every time is computed with the model of its UTC
// calendar year, as the official tables take one set of node factors per year
// and change it at 00:00 UTC on 1 January, so an answer never depends on the
// span asked for. Each year's events come from its walk from New Year as far
// as the span needs; where two years meet, the walks are joined by
// JoinYearWalks.
//
// A year's walk is kept and taken further when a later span asks for more of
// it (a subordinate station's curve asks for its reference's events a piece
// at a time), for the latest few years walked; a span that starts before a
// kept walk's start, or far beyond where it got to, walks afresh from near its
// start. The kept walks are the model's own, behind a lock, so a model may be
// asked from several threads at once.
class YearModel : public TideModel {
 public:
  // Sets up the years firstYear..lastYear; a time of another year is computed
  // with a year made for it there and then. A year is made even when none is
  // set up, so that a convention refuses its constants here.
  template <std::derived_from<YearConvention> Convention>
  YearModel(Convention convention, int firstYear, int lastYear)
      : YearModel(std::make_unique<const Convention>(std::move(convention)), firstYear, lastYear) {}
  YearModel(std::unique_ptr<const YearConvention> convention, int firstYear, int lastYear);
  ~YearModel() override;

  bool IsCurrent() const override { return convention_->IsCurrent(); }
  Prediction At(double t) const override;
  double ValueAt(double t) const override;
  // Each value by the series of its UTC year's model.
  std::unique_ptr<ValueSeries> ValuesEvery(double step) const override;
  std::vector<TideEvent> Events(double from, double to) const override;
  void EventsInParts(double from, double to, const EventParts& take) const override;

 private:
  using Year = std::unique_ptr<const WalkedModel>;
  struct KeptWalk;
  template <typename Use>
  auto WithYear(int year, const Use& use) const;
  // The year's model for a use that outlives the call: the set-up one, or
  // one made into `holder`, which the use then keeps.
  const WalkedModel& HeldYear(int year, Year& holder) const;
  std::vector<TideEvent> YearEvents(int year, double from, double until) const;
  KeptWalk& KeptWalkFrom(int year, double from) const;

  std::unique_ptr<const YearConvention> convention_;
  YearTables<Year> years_;
  mutable std::mutex keptLock_;
  mutable std::vector<std::unique_ptr<KeptWalk>> kept_;  // the least lately used first
};

}  // namespace tide
