#include "station_tool/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "station_tool/tool_error.hpp"

namespace tide {

namespace {

// Waits for the lock; false (with errno) when it cannot be had.
bool Lock(int fd) {
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

int OpenLockFile(const std::string& name) {
  const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  // Another user's lock file locks as well when it can only be read.
  if (fd < 0 && errno == EACCES) return ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  return fd;
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) {
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ >= 0 && Lock(fd_)) return;
  if (fd_ >= 0) ::close(fd_);
  const std::string name = folder + "/" + FolderLockFileName;
  fd_ = OpenLockFile(name);
  if (fd_ < 0) throw ToolError{name + ": cannot be written (" + std::strerror(errno) + ")"};
  if (!Lock(fd_)) {
    const std::string reason = std::strerror(errno);
    ::close(fd_);
    throw ToolError{name + ": cannot be locked (" + reason + ")"};
  }
}

FolderLock::~FolderLock() {
  ::close(fd_);  // the lock goes with the descriptor
}

}  // namespace tide
