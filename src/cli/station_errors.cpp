#include "cli/station_errors.hpp"

#include <unistd.h>

#include "command_kit/command_errors.hpp"

namespace tide {

void ThrowStationProblem(const StationProblem& problem) {
  if (problem.kind == StationProblem::Kind::Work) throw WorkFailure(problem.message);
  // A list for people fits their terminal; one for a file keeps whole values.
  const bool terminal = ::isatty(STDERR_FILENO) != 0;
  throw UsageError(problem.message, terminal ? problem.terminalRows : problem.rows);
}

}  // namespace tide
