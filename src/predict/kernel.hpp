#pragma once

#include "astro/constituent_table.hpp"
#include "calendar/day_number.hpp"
#include "predict/prediction.hpp"
#include "station/station_data.hpp"

namespace tide {

// The harmonic sum at one instant with its exact first and second derivatives;
// rows whose fH is exactly 0 are skipped; kind 2 takes the signed square root.
Prediction EvaluatePrediction(const ConstituentTable& table, const StationData& station,
                              HoursSinceStart t);

}  // namespace tide
