#pragma once

#include <memory>
#include <string>
#include <vector>

#include "astro/standard_constituents.hpp"
#include "engine/curve_kind.hpp"
#include "engine/year_model.hpp"

namespace tide {

// The convention of the agency that published a catalogue station's constants,
// as a year's convention: the model of a UTC year is the general harmonic
// model over the year's table (BuildHarmonicTable: any published constituents
// the model knows, V0 at 00:00 UTC of 1 January, Schureman's node factors at 1
// July, M1 in the form of the constants' analysis) with its own kernel
// (EvaluateHarmonic), and the same walk, close pairs and slack water as the
// case's (CurveEventWalk), but with its steps on the grid of New Year
// (StepGrid): the general kernel's last bits wander too much for walks from
// two starts to meet soon otherwise, and on the grid a day's walk started a
// day before it meets the year's for certain. The constants' phases are
// Greenwich phase lags, so no offset enters.
class AgencyConvention final : public YearConvention {
 public:
  struct Constant {
    std::string name;
    double amplitude = 0;  // in the station's units (feet or knots)
    double phaseDegrees = 0;
  };

  // Years made from these constants throw HarmonicConstantError for a name the
  // model does not know or one given twice.
  AgencyConvention(std::vector<Constant> constants, CurveKind kind, double z0, M1Argument m1)
      : constants_(std::move(constants)), kind_(kind), z0_(z0), m1_(m1) {}

  bool IsCurrent() const override { return tide::IsCurrent(kind_); }
  std::unique_ptr<const WalkedModel> MakeYear(int year) const override;

 private:
  std::vector<Constant> constants_;
  CurveKind kind_;
  double z0_;
  M1Argument m1_;
};

}  // namespace tide
