#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/harmonic_table.hpp"
#include "engine/prediction.hpp"
#include "engine/tide_model.hpp"
#include "engine/year_tables.hpp"

namespace tide {

// The general harmonic model as the command line's model: every time is
// computed with the table of its UTC calendar year (BuildHarmonicTable: V0 at
// 00:00 UTC of 1 January, node factors for the year, M1 in the form of the
// constants' analysis), so, as with the yearly
// case, an answer never depends on the span asked for. Events are the same
// walk, close pairs and slack water as the case's (CurveEventWalk), each year
// walked from its New Year and the years joined by JoinYearWalks.
//
// Axis: hours since 1970-01-01 00:00 UTC; the constants' phases are Greenwich
// phase lags, so no offset enters.
class HarmonicYearModel : public TideModel {
 public:
  struct Constant {
    std::string name;
    double amplitude = 0;  // in the station's units (feet or knots)
    double phaseDegrees = 0;
  };

  // Sets up the tables of the UTC years firstYear..lastYear; a time of another
  // year is computed with a table set up for it there and then. Throws
  // HarmonicConstantError for a name the model does not know or one given twice.
  HarmonicYearModel(std::vector<Constant> constants, CurveKind kind, double z0, M1Argument m1,
                    int firstYear, int lastYear);

  bool IsCurrent() const override { return tide::IsCurrent(kind_); }
  Prediction At(double t) const override;
  std::vector<TideEvent> Events(double from, double to) const override;

 private:
  HarmonicTable TableOfYear(int year) const;
  template <typename Use>
  auto WithTableOf(int year, const Use& use) const;
  std::vector<TideEvent> YearEvents(int year, double until) const;

  std::vector<Constant> constants_;
  CurveKind kind_;
  double z0_;
  M1Argument m1_;
  YearTables<HarmonicTable> tables_;
};

}  // namespace tide
