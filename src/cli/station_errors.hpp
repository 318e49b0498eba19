#pragma once

#include <utility>

#include "command_kit/output_stream.hpp"
#include "station_service/station_problem.hpp"

namespace tide {

// A station layer's problem as the commands report it: a Usage problem is a
// UsageError (status 2), with the matching stations' rows as its details (80
// columns when the messages go to a terminal, whole values otherwise) and the
// words its line quotes, which the line may shorten; a Work problem is a
// WorkFailure (status 1).
[[noreturn]] void ThrowStationProblem(const StationProblem& problem, const OutputStream& messages);

// The outcome's value, or its problem thrown as above.
template <class T>
T TakeStation(StationOutcome<T> outcome, const OutputStream& messages) {
  if (!outcome.HasValue()) ThrowStationProblem(outcome.Problem(), messages);
  return std::move(outcome.Value());
}

}  // namespace tide
