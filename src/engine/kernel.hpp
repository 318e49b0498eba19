#pragma once

#include <array>

#include "engine/constituent_table.hpp"
#include "engine/prediction.hpp"
#include "engine/table_hours.hpp"

namespace tide {

// The case kernel over the case's table (BuildCaseTable, at most
// the 37 rows): the harmonic sum at one instant with its exact first and second derivatives,
// plus the table's z0; rows whose fH is exactly 0 are skipped; a table of
// square-root currents takes the signed square root of the sum (its rate and
// acceleration stay those of the sum).
Prediction EvaluatePrediction(const ConstituentTable& table, HoursSinceStart t);

// The sine and the cosine of each row's angle at one instant, as the kernel
// takes them (rows whose fH is 0 are left as they were).
struct RowTurn {
  double sine;
  double cosine;
};
using RowTurns = std::array<RowTurn, ConstituentCount>;

// EvaluatePrediction, bit for bit, keeping the rows' sines and cosines in
// `turns`, from which a walk's later steps can be turned on (CaseStepEstimates).
Prediction EvaluatePrediction(const ConstituentTable& table, HoursSinceStart t, RowTurns& turns);

// The value of EvaluatePrediction alone, bit for bit the same, for listings
// that show no rate: a cosine per row instead of a sine and a cosine.
double EvaluateValue(const ConstituentTable& table, HoursSinceStart t);

}  // namespace tide
