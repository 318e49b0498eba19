#include "console/descriptor_sink.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tide {
namespace {

constexpr std::size_t HoldLimit = 4096;

}  // namespace

int WriteFailureCode(int error) {
  switch (error) {
    case ENOSPC:
      return failure_code::OutOfPaper;
    case EPIPE:
      return failure_code::DeviceTimeout;
    default:
      return failure_code::DeviceFault;
  }
}

std::string SystemReason(int error) {
  return std::strerror(error);
}

void DescriptorSink::Write(std::string_view bytes) {
  if (fd_ < 0) fd_ = Open();
  held_.append(bytes);
  if (held_.size() >= HoldLimit) Flush();
}

void DescriptorSink::Flush() {
  if (fd_ < 0 || held_.empty()) return;
  CheckDevice();
  const int error = SendHeld();
  if (error != 0) throw WriteFailure(error);
}

void DescriptorSink::CloseDescriptor() {
  if (fd_ < 0) return;
  if (!held_.empty()) SendHeld();
  ::close(fd_);
  fd_ = -1;
}

int DescriptorSink::SendHeld() {
  std::size_t sent = 0;
  int error = 0;
  while (sent < held_.size()) {
    const ssize_t n = ::write(fd_, held_.data() + sent, held_.size() - sent);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    sent += static_cast<std::size_t>(n);
  }
  held_.clear();
  return error;
}

}  // namespace tide
