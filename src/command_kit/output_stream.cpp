/*
 * Empties the output buffer into the descriptor, going on after short or interrupted writes.
 */
#include "command_kit/output_stream.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "command_kit/command_errors.hpp"

namespace tide {

void OutputStream::Flush() {
  std::size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EPIPE) throw OutputClosed{};
    if (n <= 0) {
      throw WorkFailure(std::string("cannot write the output: ") +
                        (n < 0 ? std::strerror(errno) : "nothing was written"));
    }
    done += static_cast<std::size_t>(n);
  }
  // Cleared only once everything is written; the string keeps its storage for the next rows in
  // practice.
  buffer_.clear();
}

}  // namespace tide
