#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/keyboard.hpp"
#include "console/printer.hpp"
#include "core/failure.hpp"

namespace tide {

// A printer sink on a file descriptor that is opened on the first write: a
// session that prints nothing leaves no file and starts no command. The
// descriptor never blocks: bytes wait in a bounded buffer until the device
// takes them, and only a full buffer makes the dialog wait. While it waits
// the keyboard is watched (the screen stays drawn, a typed Q lets the product
// stop), and a device that takes nothing for the patience is a failure.
class DescriptorSink : public PrinterSink {
 public:
  explicit DescriptorSink(std::chrono::milliseconds patience) : patience_(patience) {}
  ~DescriptorSink() override { CloseDescriptor(); }

  void Write(std::string_view bytes) override;
  void Flush() override;
  // Everything held reaches the device, or the failure is raised (see
  // Drain for how long that may take).
  void Close() override {
    if (IsOpen()) Drain();
  }
  void WaitWith(Keyboard* keyboard) override { keyboard_ = keyboard; }
  void WhenSlowToEnd(std::function<void()> notice) override { slowEnd_ = std::move(notice); }

  // How long the end of printing waits for a slow device before it says so.
  static constexpr std::chrono::milliseconds NoticeDelay{500};

  // The buffer's bounds: above the first a line end waits for the device
  // (unless the user has typed Q meanwhile); above the second every write
  // waits.
  static constexpr std::size_t BufferLimit = 64 * 1024;
  static constexpr std::size_t HardBufferLimit = 4 * BufferLimit;

 protected:
  // Returns an open descriptor or throws the open failure.
  virtual int Open() = 0;
  // Raises the failure of a device that has stopped taking output.
  virtual void CheckDevice() {}
  // The failure of a write that failed with errno `error`, in plain words.
  virtual Failure WriteFailure(int error) = 0;
  // The failure of a device that has not taken all of the output, at the
  // location given; `predicate` says how ("has taken nothing for 30
  // seconds") with the device as its subject.
  virtual Failure NotTaken(const std::string& predicate, int location) = 0;
  // The failure of a device that has taken nothing for the patience.
  Failure NoAnswer();
  // True when the device can take nothing more (a command that has ended):
  // closing then drops what is held at once.
  virtual bool Gone() const { return false; }

  bool IsOpen() const { return fd_ >= 0; }
  int Descriptor() const { return fd_; }
  std::size_t Pending() const { return held_.size() - sent_; }
  std::chrono::milliseconds Patience() const { return patience_; }
  // The end of printing: sends everything held, waiting for the device as
  // long as it takes something within the patience (see WatchTheEnd).
  void Drain();
  // Called again and again while the end of printing waits for the device.
  // Once the wait has lasted NoticeDelay, on a keyboard that is watched, the
  // notice is given (the screen says the program waits for the printer) and
  // a typed Q abandons the rest: a failure, the printer has not taken it. Where no keyboard is
  // watched (script mode) nobody can type that Q: there the patience bounds the whole of the end's
  // wait, however slowly the device takes its output.
  void WatchTheEnd();
  // Sends what the device takes within the patience (nothing can be
  // reported any more) and closes the descriptor. True when all was sent.
  bool CloseDescriptor();
  // A failure was raised: closing waits for nothing.
  bool Broken() const { return broken_; }
  // Lets the keyboard see typed keys and the screen be drawn; true when a Q
  // is among the keys. Called while the dialog waits for a device.
  bool QuitTyped() const { return keyboard_ != nullptr && keyboard_->QuitTypedWhileWaiting(); }

 private:
  // Writes what the device takes now; returns 0 or the errno of a failed
  // write, whose bytes are dropped.
  int SendWhatFits();
  // Waits until no more than `limit` bytes are held; with quitEnds a Q
  // typed meanwhile ends the wait early.
  void WaitUntilPending(std::size_t limit, bool quitEnds);
  void Send();

  std::chrono::milliseconds patience_;
  Keyboard* keyboard_ = nullptr;
  int fd_ = -1;
  std::string held_;
  std::size_t sent_ = 0;  // the bytes at the front of held_ already taken
  bool quitWhileWaiting_ = false;
  bool broken_ = false;  // a failure was raised: closing waits no more
  std::function<void()> slowEnd_;
  std::optional<std::chrono::steady_clock::time_point> endBegan_;
  bool noticeGiven_ = false;
};

// The printer failure code of a write that failed with errno `error`.
int WriteFailureCode(int error);

// The reason for errno `error`, as the system words it.
std::string SystemReason(int error);

// The patience in words: "30 seconds".
std::string PatienceWords(std::chrono::milliseconds patience);

std::unique_ptr<PrinterSink> MakeFilePrinterSink(std::string path,
                                                 std::chrono::milliseconds patience);
std::unique_ptr<PrinterSink> MakeCommandPrinterSink(std::string command,
                                                    std::chrono::milliseconds patience);

}  // namespace tide
