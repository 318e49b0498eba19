#include <fcntl.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include "console/descriptor_sink.hpp"

namespace tide {
namespace {

// The printer is a file, appended to; or a device or FIFO of that name.
class FilePrinterSink : public DescriptorSink {
 public:
  FilePrinterSink(std::string path, std::chrono::milliseconds patience)
      : DescriptorSink(patience), path_(std::move(path)) {}

 protected:
  int Open() override {
    // A file grown past the process's size limit then gives a failed write
    // (EFBIG, a printer failure) instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // A FIFO whose reader has gone then gives a failed write (EPIPE).
    std::signal(SIGPIPE, SIG_IGN);
    // Without blocking: a FIFO that nobody reads fails at once (ENXIO)
    // instead of holding the dialog in open for ever.
    const int fd =
        ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd >= 0) return fd;
    const int error = errno;
    if (error == ENXIO) {
      throw Explained(Failure{failure_code::DeviceTimeout, failure_location::OpenPrinter},
                      "no reader (a FIFO that no program reads)");
    }
    throw Explained(Failure{failure_code::DeviceFault, failure_location::OpenPrinter},
                    SystemReason(error));
  }

  Failure WriteFailure(int error) override {
    return Explained(Failure{WriteFailureCode(error), failure_location::WritePrinter},
                     SystemReason(error));
  }

  Failure NotTaken(const std::string& predicate, int location) override {
    return Explained(Failure{failure_code::DeviceTimeout, location}, "it " + predicate);
  }

 private:
  Failure Explained(Failure failure, const std::string& reason) const {
    failure.explanation = "cannot write the printer file " + ShownPath() + ": " + reason +
                          " (set TIDE_PRINTER to another file)";
    return failure;
  }

  // Where the file is, whatever folder the program was started in.
  std::string ShownPath() const {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path_, error);
    return error ? path_ : absolute.lexically_normal().string();
  }

  std::string path_;
};

}  // namespace

std::unique_ptr<PrinterSink> MakeFilePrinterSink(std::string path,
                                                 std::chrono::milliseconds patience) {
  return std::make_unique<FilePrinterSink>(std::move(path), patience);
}

}  // namespace tide
