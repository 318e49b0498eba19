#include "command_kit/output_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "command_kit/command_errors.hpp"

namespace tide {

namespace {

[[noreturn]] void Fail(const std::string& path, int error) {
  throw WorkFailure(path + ": cannot write: " + std::strerror(error));
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// mkstemp makes the file for its owner alone; a picture gets the usual
// permissions, as if it had been created by open with the umask.
void UsualPermissions(int fd) {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
}

// Renaming over a device, a pipe or a folder would put a file in its place:
// only a regular file (or a link, which is replaced itself) is overwritten.
void CheckReplaceable(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return;
  if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode))
    throw WorkFailure(path + ": cannot write: not a regular file");
}

}  // namespace

std::optional<int> ReplaceFileWhole(const std::string& path, std::string pattern,
                                    std::string_view bytes, bool sync) {
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return errno;
  UsualPermissions(fd);
  const bool written = WriteAll(fd, bytes) && (!sync || ::fsync(fd) == 0);
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  const int closeError = errno;
  if (!written || !closed) {
    ::unlink(pattern.c_str());
    return !written ? writeError : closeError;
  }
  if (::rename(pattern.c_str(), path.c_str()) != 0) {
    const int renameError = errno;
    ::unlink(pattern.c_str());
    return renameError;
  }
  return std::nullopt;
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  CheckReplaceable(path);
  if (const auto error = ReplaceFileWhole(path, path + ".XXXXXX", bytes, false)) Fail(path, *error);
}

}  // namespace tide
