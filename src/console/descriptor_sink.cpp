/*
 * Sends printer bytes through a descriptor that does not block: Write gathers them in held_,
 * SendWhatFits passes on what the device takes, and sent_ marks how far it got. The waiting loops
 * alternate between sending, looking at the device and the keyboard, and sleeping briefly, and
 * they restart the patience whenever bytes are taken. A failed write or an expired wait sets
 * broken_, after which CloseDescriptor sends nothing more.
 */
#include "console/descriptor_sink.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tide {
namespace {

// Bytes gather up to this before a write that is not at a line end.
constexpr std::size_t HoldLimit = 4096;
// How long one look at a device that takes nothing lasts: short enough that
// the screen and the keys stay live.
constexpr int WaitSliceMilliseconds = 20;

using Clock = std::chrono::steady_clock;

void WaitForRoom(int fd) {
  // The result of the poll is not needed: the loops try again whether there is room, the slice has
  // run out or a signal came.
  pollfd ready{fd, POLLOUT, 0};
  ::poll(&ready, 1, WaitSliceMilliseconds);
}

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

std::string PatienceWords(std::chrono::milliseconds patience) {
  const auto milliseconds = patience.count();
  // 1500 gives "1500 ms", 1000 gives "1 second" and 30000 gives "30 seconds".
  if (milliseconds % 1000 != 0) return std::to_string(milliseconds) + " ms";
  const auto seconds = milliseconds / 1000;
  return std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
}

void DescriptorSink::Write(std::string_view bytes) {
  if (fd_ < 0) fd_ = Open();
  held_.append(bytes);
  if (Pending() < HoldLimit) return;
  CheckDevice();
  Send();
  // At this bound a typed Q does not end the wait, or the buffer could grow without limit.
  if (Pending() > HardBufferLimit) WaitUntilPending(HardBufferLimit, false);
}

void DescriptorSink::Flush() {
  if (fd_ < 0) return;
  CheckDevice();
  Send();
  if (Pending() <= BufferLimit) {
    // The backlog has come down, so the next wait at a line end listens for Q afresh.
    quitWhileWaiting_ = false;
  } else if (!quitWhileWaiting_) {
    WaitUntilPending(BufferLimit, true);
  }
  if (Pending() > HardBufferLimit) WaitUntilPending(HardBufferLimit, false);
}

void DescriptorSink::Send() {
  const int error = SendWhatFits();
  if (error == 0) return;
  // Set before the throw, so that closing during unwinding does not wait for the device.
  broken_ = true;
  throw WriteFailure(error);
}

// The keyboard is asked even where quitEnds is false, because asking also keeps the screen drawn
// and the typed keys stored.
void DescriptorSink::WaitUntilPending(std::size_t limit, bool quitEnds) {
  Clock::time_point lastTaken = Clock::now();
  while (Pending() > limit) {
    CheckDevice();
    const std::size_t before = Pending();
    Send();
    if (Pending() <= limit) return;
    const Clock::time_point now = Clock::now();
    if (Pending() < before) {
      lastTaken = now;
    } else if (now - lastTaken >= patience_) {
      broken_ = true;
      throw NoAnswer();
    }
    // The user asked the product to stop: it may, and its last bytes wait
    // in the buffer with the rest.
    if (QuitTyped() && quitEnds) {
      // Later flushes skip this wait until the backlog is back within BufferLimit.
      quitWhileWaiting_ = true;
      return;
    }
    WaitForRoom(fd_);
  }
}

Failure DescriptorSink::NoAnswer() {
  return NotTaken("has taken nothing for " + PatienceWords(patience_),
                  failure_location::WritePrinter);
}

void DescriptorSink::Drain() {
  Clock::time_point lastTaken = Clock::now();
  for (;;) {
    CheckDevice();
    const std::size_t before = Pending();
    Send();
    if (Pending() == 0) return;
    const Clock::time_point now = Clock::now();
    if (Pending() < before) {
      lastTaken = now;
    } else if (now - lastTaken >= patience_) {
      broken_ = true;
      throw NoAnswer();
    }
    WatchTheEnd();
    WaitForRoom(fd_);
  }
}

void DescriptorSink::WatchTheEnd() {
  const Clock::time_point now = Clock::now();
  // Set only once, so the time counts from the first wait at the end of printing and progress does
  // not restart it.
  if (!endBegan_) endBegan_ = now;
  const Clock::duration waited = now - *endBegan_;
  // Only a user who can type Q is told that Q stops the wait.
  const bool watched = keyboard_ != nullptr && keyboard_->WatchedWhileWaiting();
  if (!noticeGiven_ && watched && waited >= NoticeDelay) {
    noticeGiven_ = true;
    if (slowEnd_) slowEnd_();
  }
  if (noticeGiven_ && QuitTyped()) {
    broken_ = true;
    throw NotTaken("was stopped (Q) before it took all of the output",
                   failure_location::ClosePrinter);
  }
  if (!watched && waited >= patience_) {
    broken_ = true;
    throw NotTaken("has not taken all of the output within " + PatienceWords(patience_),
                   failure_location::ClosePrinter);
  }
}

// Calls SendWhatFits rather than Send, which throws, because the destructor runs this.
bool DescriptorSink::CloseDescriptor() {
  if (fd_ < 0) return true;
  Clock::time_point lastTaken = Clock::now();
  while (Pending() > 0 && !broken_ && !Gone()) {
    const std::size_t before = Pending();
    if (SendWhatFits() != 0 || Pending() == 0) break;
    const Clock::time_point now = Clock::now();
    if (Pending() < before) {
      lastTaken = now;
    } else if (now - lastTaken >= patience_) {
      break;
    }
    WaitForRoom(fd_);
  }
  const bool allSent = Pending() == 0;
  ::close(fd_);
  fd_ = -1;
  held_.clear();
  sent_ = 0;
  return allSent;
}

int DescriptorSink::SendWhatFits() {
  while (sent_ < held_.size()) {
    const ssize_t n = ::write(fd_, held_.data() + sent_, held_.size() - sent_);
    if (n > 0) {
      sent_ += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      break;
    } else {
      // A write that returns 0 sets no errno, so a general I/O error is reported for it.
      const int error = n < 0 ? errno : EIO;
      held_.clear();
      sent_ = 0;
      return error;
    }
  }
  if (sent_ == held_.size()) {
    held_.clear();
    sent_ = 0;
  } else if (sent_ >= BufferLimit) {
    // With 70000 of 100000 bytes taken, the other 30000 move to the front; smaller progress only
    // advances sent_, which spares a copy after each partial write.
    held_.erase(0, sent_);
    sent_ = 0;
  }
  return 0;
}

}  // namespace tide
