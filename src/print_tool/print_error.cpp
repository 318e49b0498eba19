#include "print_tool/print_error.hpp"

#include <cerrno>
#include <cstring>

#include "command_kit/output_stream.hpp"

namespace tide {

void FailedWrite(const std::string& what, int error) {
  if (error == EPIPE) throw OutputClosed{};
  // A short write that set no error number is still a failure.
  const char* reason = error != 0 ? std::strerror(error) : "the write was cut short";
  throw PrintError("cannot write " + what + ": " + reason);
}

void WriteWhole(std::FILE* output, std::string_view text, const std::string& what) {
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), output) != text.size() || std::fflush(output) != 0) {
    FailedWrite(what, errno);
  }
}

}  // namespace tide
