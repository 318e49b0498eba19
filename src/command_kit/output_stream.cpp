/*
 * Hands gathered bytes to the sink, clearing them only after Put returns.
 */
#include "command_kit/output_stream.hpp"

namespace tide {

void OutputStream::Flush() {
  if (buffer_.empty()) return;
  sink_.Put(buffer_);
  buffer_.clear();
}

}  // namespace tide
