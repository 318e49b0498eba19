/*
 * Guards files the tool is about to overwrite, by throwing ToolError before the caller writes. One
 * check follows the symbolic links from the given name step by step, compares each link's owner
 * with the owner of the file at the end, then reads an existing file to see whether its content is
 * of the expected kind. The other compares the identities of output and input. Both judge the file
 * system as it is at the call, so they must run before the output is opened: a file already
 * truncated would count as empty and pass.
 */
#include "station_tool/replaced_file_check.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "core/failure.hpp"
#include "station/file_bytes.hpp"
#include "station/station_loader.hpp"
#include "station_tool/station_list_update.hpp"
#include "station_tool/tool_error.hpp"

namespace tide {

namespace {

constexpr int MostLinks = 40;  // as the kernel follows them

// The owners of the symbolic links on the way from a name to the file it
// leads to, and that file's name.
struct LinkChain {
  std::vector<uid_t> linkOwners;
  std::string end;
};

// Moves the path one link at a time, because stat alone would jump to the last file and hide the
// links' owners. A plain file or a missing name ends the walk at once, with no owners and the path
// itself as the end.
LinkChain FollowLinks(std::string path) {
  LinkChain chain;
  for (int step = 0; step < MostLinks; ++step) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
    std::error_code error;
    const std::filesystem::path link = std::filesystem::read_symlink(path, error);
    if (error) break;
    chain.linkOwners.push_back(info.st_uid);
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A relative link counts from the folder that holds it: lists/a reading ../b leads to
    // lists/../b.
    path = link.is_absolute() ? link.string() : (folder / link).string();
  }
  chain.end = path;
  return chain;
}

void CheckLinkOwners(const std::string& fileName, const LinkChain& chain) {
  if (chain.linkOwners.empty()) return;
  // A link to a name not there yet leads to the file this process makes.
  struct stat info {};
  const uid_t targetOwner = ::stat(chain.end.c_str(), &info) == 0 ? info.st_uid : ::geteuid();
  for (const uid_t owner : chain.linkOwners) {
    if (owner != targetOwner) {
      throw ToolError{fileName + ": a symbolic link whose owner is not the owner of its target " +
                      chain.end + ": not followed, nothing written"};
    }
  }
}

bool IsStationFile(const std::string& bytes) {
  StationData data;
  try {
    return !LoadStationBytes(bytes, data).refused;
  } catch (const Failure&) {
    return false;
  }
}

bool IsKind(const std::string& bytes, ReplacedKind kind) {
  switch (kind) {
    case ReplacedKind::StationList:
      return IsStationListText(bytes);
    case ReplacedKind::StationFile:
      return IsStationFile(bytes);
  }
  return false;
}

}  // namespace

void CheckReplaceable(const std::string& fileName, ReplacedKind kind) {
  const LinkChain chain = FollowLinks(fileName);
  CheckLinkOwners(fileName, chain);
  struct stat info {};
  // A missing name, anything but a regular file, and an empty file pass without a look at their
  // content.
  if (::stat(fileName.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size == 0) return;
  const std::optional<std::string> bytes = ReadFileBytes(fileName);
  if (!bytes) throw ToolError{fileName + ": cannot be read, so it is not replaced"};
  if (bytes->empty() || IsKind(*bytes, kind)) return;
  throw ToolError{fileName + ": is not " +
                  (kind == ReplacedKind::StationList ? "a station list" : "a station file") +
                  ", so it is not replaced"};
}

void CheckNotTheInput(const std::string& output, const std::string& input) {
  struct stat out {};
  struct stat in {};
  if (::stat(output.c_str(), &out) != 0 || ::stat(input.c_str(), &in) != 0) return;
  // An inode number is unique only within its device, so both numbers must agree.
  if (out.st_dev == in.st_dev && out.st_ino == in.st_ino) {
    throw ToolError{"cannot write " + output + ": it is the input " + input};
  }
}

}  // namespace tide
