/*
 * Hands the write to ReplaceFile under the default rules and turns its ReplacementFailure into the
 * WorkFailure that commands report.
 */
#include "command_kit/output_file.hpp"

#include "command_kit/command_errors.hpp"
#include "command_kit/file_replacement.hpp"

namespace tide {

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  try {
    ReplaceFile(path, bytes, ReplacementRules{});
  } catch (const ReplacementFailure& failure) {
    throw WorkFailure(failure.path + ": cannot write: " + failure.reason);
  }
}

}  // namespace tide
