#include "station_tool/atomic_write.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "station_tool/tool_error.hpp"

namespace tide {

namespace {

std::string Reason() {
  return std::strerror(errno);
}

bool WriteAll(int descriptor, const std::string& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t step = ::write(descriptor, bytes.data() + written, bytes.size() - written);
    if (step < 0 && errno == EINTR) continue;
    if (step <= 0) return false;
    written += static_cast<std::size_t>(step);
  }
  return true;
}

}  // namespace

void WriteFileAtomically(const std::string& fileName, const std::string& bytes) {
  const std::filesystem::path target(fileName);
  const std::filesystem::path folder =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  std::string hidden = ".";
  hidden += target.filename().string();
  hidden += ".XXXXXX";
  std::string temporary = (folder / hidden).string();
  const int descriptor = ::mkstemp(temporary.data());
  if (descriptor < 0) throw ToolError{fileName + ": cannot be written (" + Reason() + ")"};
  // mkstemp makes the file private; a station file is as readable as any other.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(descriptor, static_cast<mode_t>(0666 & ~mask));
  const bool written = WriteAll(descriptor, bytes) && ::fsync(descriptor) == 0;
  const std::string failure = written ? std::string() : Reason();
  if (::close(descriptor) != 0 || !written) {
    std::remove(temporary.c_str());
    throw ToolError{fileName + ": cannot be written (" + (failure.empty() ? Reason() : failure) +
                    ")"};
  }
  if (std::rename(temporary.c_str(), fileName.c_str()) != 0) {
    const std::string reason = Reason();
    std::remove(temporary.c_str());
    throw ToolError{fileName + ": cannot be written (" + reason + ")"};
  }
}

}  // namespace tide
