/*
 * Reads a regular file whole into memory. A name that cannot be opened as such a file gives
 * nothing, while a read that fails later throws; the descriptor's owner closes it on either way
 * out.
 */
#include "station/file_bytes.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace tide {

namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    // A failed open leaves a negative descriptor, which must not be closed.
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& fileName) {
  if (fileName.empty()) return std::nullopt;
  // Non-blocking, so that a pipe of that name is refused below instead of
  // waiting for a writer.
  const Descriptor file(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  struct stat info {};
  // The type is asked of the open descriptor, so it is that of the very file read below, even if
  // the name changes hands meanwhile.
  if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return std::nullopt;
  }
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
    // A signal interrupted the read before any byte arrived; nothing is lost by asking again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      throw std::runtime_error(fileName + ": cannot be read (" + std::strerror(errno) + ")");
    }
    if (n == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

}  // namespace tide
