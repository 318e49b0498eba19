#pragma once

#include <string>

namespace tide {

// What a file that the tool replaces must already be, when it exists.
enum class ReplacedKind {
  StationList,  // a folder's STALIST.T&C
  StationFile,  // a station data file
};

// Refuses (ToolError, before anything is written) to replace fileName when a
// symbolic link on the way to it belongs to another user than the file it
// leads to (the rule of protected symbolic links: a link that someone else
// put into a folder is no way into a file of ours), and when the file is
// there, not empty and not of the kind given (a link to some other text).
// A name that does not exist yet, and a link the user made to a file of
// their own, pass.
void CheckReplaceable(const std::string& fileName, ReplacedKind kind);

// Refuses an output that is the input, however either is named (through a
// link, or another hard link of it): writing it would destroy what it reads.
void CheckNotTheInput(const std::string& output, const std::string& input);

}  // namespace tide
