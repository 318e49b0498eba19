#include "station_tool/atomic_write.hpp"

#include "command_kit/file_replacement.hpp"
#include "station_tool/tool_error.hpp"

namespace tide {

void WriteFileAtomically(const std::string& fileName, const std::string& bytes, ReplacedKind kind) {
  CheckReplaceable(fileName, kind);
  try {
    // A list or station file the user keeps private, or links to a shared
    // copy, stays so.
    ReplaceFile(fileName, bytes, ReplacementRules{.throughLinks = true, .keepMode = true});
  } catch (const ReplacementFailure& failure) {
    throw ToolError{failure.path + ": cannot be written (" + failure.reason + ")"};
  }
}

}  // namespace tide
