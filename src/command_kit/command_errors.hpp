#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace tide {

// Exit statuses of the commands.
inline constexpr int ExitSuccess = 0;
inline constexpr int ExitWorkFailure = 1;
inline constexpr int ExitUsageError = 2;

// A wrong command line: a one-line message naming the argument; exit status 2.
// `details`, when there are any, follow the line as they stand (the stations
// that an ambiguous STATION matches).
// `quoted`, when not empty, is what the message quotes as typed ('...'), which
// the error line may shorten to keep within a terminal's width.
struct UsageError : std::runtime_error {
  explicit UsageError(const std::string& message, std::string detailLines = {},
                      std::string quotedWords = {})
      : std::runtime_error(message),
        details(std::move(detailLines)),
        quoted(std::move(quotedWords)) {}
  std::string details;
  std::string quoted;
};

// A command line that the command cannot take apart: an unknown option, an
// option's value missing, unexpected or given twice, an operand missing or one
// too many. Its line ends in where the command's help is ("; see 'tidepred
// events --help'"); a wrong value of an argument is a plain UsageError.
struct SyntaxError : UsageError {
  using UsageError::UsageError;
};

// STATION names no station: a usage error like any (exit status 2), which a
// server answers as a station it does not have.
struct UnknownStation : UsageError {
  using UsageError::UsageError;
};

// The work failed (a refused station file, a failed write): exit status 1.
struct WorkFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace tide
