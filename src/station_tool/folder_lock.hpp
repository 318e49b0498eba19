#pragma once

#include <string>

namespace tide {

// The lock file a station folder gets where its file system cannot lock the
// folder itself.
inline constexpr char FolderLockFileName[] = ".STALIST.T&C.lock";

// Holds the station folder's lock from construction to destruction, so that
// two programs updating the folder's list take turns: each reads the list
// the other wrote. The folder itself is locked (flock), which leaves nothing
// in it; where that is refused (some network file systems), a lock file in
// it, made when missing and left in place. A lock is never left held by a
// program that ended. Throws ToolError when no lock can be had.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace tide
