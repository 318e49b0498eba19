/*
 * Hands bytes to a file descriptor with plain write calls, repeated until the whole span is taken
 * or a failure is thrown.
 */
#include "command_kit/output_sink.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "command_kit/command_errors.hpp"
#include "command_kit/output_stream.hpp"

namespace tide {

OutputSink::~OutputSink() = default;

void DescriptorOutput::Put(std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // A write may take only part: with 4 of 10 bytes taken, the next call starts at offset 4 with
    // 6 left.
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EPIPE) throw OutputClosed{};
    if (n <= 0) {
      throw WorkFailure(std::string("cannot write the output: ") +
                        (n < 0 ? std::strerror(errno) : "nothing was written"));
    }
    done += static_cast<std::size_t>(n);
  }
}

bool DescriptorOutput::IsTerminal() const {
  return ::isatty(fd_) != 0;
}

}  // namespace tide
