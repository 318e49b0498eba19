/*
 * Replaces a file's contents and rethrows a ReplacementFailure as WorkFailure, the message reading
 * path, "cannot write", then the reason.
 */
#include "cli/output_file.hpp"

#include "cli/command_errors.hpp"
#include "console/file_replacement.hpp"

namespace tide {

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  try {
    ReplaceFile(path, bytes, ReplacementRules{});
  } catch (const ReplacementFailure& failure) {
    throw WorkFailure(failure.path + ": cannot write: " + failure.reason);
  }
}

}  // namespace tide
