#include "cli/station_errors.hpp"

#include "command_kit/command_errors.hpp"

namespace tide {

void ThrowStationProblem(const StationProblem& problem, const OutputStream& messages) {
  if (problem.kind == StationProblem::Kind::Work) throw WorkFailure(problem.message);
  if (problem.unknownStation) throw UnknownStation(problem.message);
  // A list for people fits their terminal; one for a file keeps whole values.
  throw UsageError(problem.message, messages.IsTerminal() ? problem.terminalRows : problem.rows,
                   problem.quoted);
}

}  // namespace tide
