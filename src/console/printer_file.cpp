#include <fcntl.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include "console/descriptor_sink.hpp"

namespace tide {
namespace {

// The printer is a file, appended to.
class FilePrinterSink : public DescriptorSink {
 public:
  explicit FilePrinterSink(std::string path) : path_(std::move(path)) {}

 protected:
  int Open() override {
    // A file grown past the process's size limit then gives a failed write
    // (EFBIG, a printer failure) instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
      throw Explained(Failure{failure_code::DeviceFault, failure_location::OpenPrinter}, errno);
    return fd;
  }

  Failure WriteFailure(int error) override {
    return Explained(Failure{WriteFailureCode(error), failure_location::WritePrinter}, error);
  }

 private:
  Failure Explained(Failure failure, int error) const {
    failure.explanation = "cannot write the printer file " + ShownPath() + ": " +
                          SystemReason(error) + " (set TIDE_PRINTER to another file)";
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

std::unique_ptr<PrinterSink> MakeFilePrinterSink(std::string path) {
  return std::make_unique<FilePrinterSink>(std::move(path));
}

}  // namespace tide
