#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace tide {

// Why a station could not be had, for the front end to word and to give its
// status: the station layer itself prints nothing and asks no terminal.
struct StationProblem {
  enum class Kind {
    Usage,  // what was asked names no station, or several (the asker's to mend)
    Work,   // the station's file or the catalogue cannot be used
  };
  Kind kind = Kind::Work;
  std::string message;  // one line, naming the argument or the file
  // The stations that ambiguous words match (at most AmbiguousListLimit, then
  // a line saying how many more), as whole values and as 80-column rows for a
  // terminal; empty for any other problem.
  std::string rows;
  std::string terminalRows;
  // "Boston (noaa/8443970)" when words chose a station that then could not be
  // used as asked (a clock or units it cannot have): said before the problem.
  std::optional<std::string> chosen = std::nullopt;
  // No station answers what was asked (a server's 404); a Usage problem.
  bool unknownStation = false;
  // The words, as typed, that the message quotes ('...') when they match
  // several stations: a front end with a line of fixed width may shorten them.
  std::string quoted = {};
};

// A value, or the problem that kept it from being had.
template <class T>
class StationOutcome {
 public:
  StationOutcome(T value) : held_(std::move(value)) {}  // NOLINT: a value is an outcome
  StationOutcome(StationProblem problem) : held_(std::move(problem)) {}  // NOLINT: so is a problem

  bool HasValue() const { return std::holds_alternative<T>(held_); }
  T& Value() { return std::get<T>(held_); }
  const T& Value() const { return std::get<T>(held_); }
  const StationProblem& Problem() const { return std::get<StationProblem>(held_); }

 private:
  std::variant<T, StationProblem> held_;
};

// How the station layer's own units give up on a station; caught at its
// entry points and returned as a StationOutcome, never seen by a front end.
struct StationRefusal : std::runtime_error {
  explicit StationRefusal(StationProblem refused)
      : std::runtime_error(refused.message), problem(std::move(refused)) {}
  StationProblem problem;
};

[[noreturn]] inline void RefuseAsUsage(std::string message) {
  throw StationRefusal(StationProblem{StationProblem::Kind::Usage, std::move(message), {}, {}});
}

[[noreturn]] inline void RefuseAsWork(std::string message) {
  throw StationRefusal(StationProblem{StationProblem::Kind::Work, std::move(message), {}, {}});
}

}  // namespace tide
