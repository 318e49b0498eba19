#pragma once

#include "engine/table_hours.hpp"
#include "engine/constituent_table.hpp"
#include "engine/prediction.hpp"

namespace tide {

// The case kernel over the case's table (BuildCaseTable, at most
// the 37 rows): the harmonic sum at one instant with its exact first and second derivatives,
// plus the table's z0; rows whose fH is exactly 0 are skipped; a table of
// square-root currents takes the signed square root of the sum (its rate and
// acceleration stay those of the sum).
Prediction EvaluatePrediction(const ConstituentTable& table, HoursSinceStart t);

// The value of EvaluatePrediction alone, bit for bit the same, for listings
// that show no rate: a cosine per row instead of a sine and a cosine.
double EvaluateValue(const ConstituentTable& table, HoursSinceStart t);

}  // namespace tide
