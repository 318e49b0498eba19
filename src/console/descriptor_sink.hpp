#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "console/printer.hpp"
#include "core/failure.hpp"

namespace tide {

// A printer sink on a file descriptor that is opened on the first write: a
// session that prints nothing leaves no file and starts no command. Bytes are
// held between line ends; a line end always sends what is held.
class DescriptorSink : public PrinterSink {
 public:
  ~DescriptorSink() override { CloseDescriptor(); }

  void Write(std::string_view bytes) override;
  void Flush() override;

 protected:
  // Returns an open descriptor or throws the open failure.
  virtual int Open() = 0;
  // Raises the failure of a device that has stopped taking output.
  virtual void CheckDevice() {}
  // The failure of a write that failed with errno `error`, in plain words.
  virtual Failure WriteFailure(int error) = 0;

  bool IsOpen() const { return fd_ >= 0; }
  // Sends the bytes of a line that never ended (nothing can be reported any
  // more) and closes the descriptor.
  void CloseDescriptor();

 private:
  // Returns 0, or the errno of the write that failed; what failed is dropped.
  int SendHeld();

  int fd_ = -1;
  std::string held_;
};

// The printer failure code of a write that failed with errno `error`.
int WriteFailureCode(int error);

// The reason for errno `error`, as the system words it.
std::string SystemReason(int error);

std::unique_ptr<PrinterSink> MakeFilePrinterSink(std::string path);
std::unique_ptr<PrinterSink> MakeCommandPrinterSink(std::string command);

}  // namespace tide
