#include <cerrno>
#include <cstdio>
#include <memory>

#include "console/front_end.hpp"
#include "console/screen_text.hpp"

namespace tide {

namespace {

// Standard input is not a terminal: every byte is a key, and the screen is
// written out whole before the program waits, so that a driving program can
// read a screen and then answer it.
class ScriptFrontEnd : public FrontEnd {
 public:
  ScriptFrontEnd(const Screen& screen, std::FILE* input, std::FILE* output)
      : screen_(screen), input_(input), output_(output) {}

  // Typed keys are only seen by key waits and line input.
  std::optional<Key> PollKey() override { return std::nullopt; }

  Key WaitKey() override {
    WriteSnapshot();
    CheckOutput();
    return NextKey();
  }

  Key WaitLineKey(bool firstKey) override {
    if (firstKey) WriteSnapshot();
    CheckOutput();
    return NextKey();
  }

  void Finish(EndKind /*kind*/) override {
    if (error_ == 0) WriteSnapshot();
  }

  void BeginCase() override {}

  int OutputError() const override { return error_; }

 private:
  Key NextKey() {
    int byte = std::getc(input_);
    // CR LF is one line end: the LF after a CR is not a key of its own.
    if (byte == '\n' && afterCarriageReturn_) byte = std::getc(input_);
    afterCarriageReturn_ = byte == '\r';
    if (byte == EOF) throw InputEnded{};
    if (byte == '\r' || byte == '\n') return KeyEnter;
    if (byte == 8 || byte == 127) return KeyBackspace;
    return Key{byte};
  }

  void CheckOutput() const {
    if (error_ != 0) throw ScreenOutputFailed{error_};
  }

  // A failed write (a closed or full output, a reader gone) is kept: the
  // stream's error flag covers every write since the last check.
  void WriteSnapshot() {
    ++snapshots_;
    errno = 0;
    std::fprintf(output_, "--- screen %d, cursor %d,%d ---\n", snapshots_, screen_.CursorRow(),
                 screen_.CursorColumn());
    for (int row = 1; row <= ScreenRows; ++row) {
      const std::string text = ScreenRowText(screen_, row);
      std::fwrite(text.data(), 1, text.size(), output_);
      std::fputc('\n', output_);
    }
    if ((std::fflush(output_) != 0 || std::ferror(output_) != 0) && error_ == 0) {
      error_ = errno != 0 ? errno : EIO;
    }
  }

  const Screen& screen_;
  std::FILE* input_;
  std::FILE* output_;
  int snapshots_ = 0;
  int error_ = 0;
  bool afterCarriageReturn_ = false;
};

}  // namespace

std::unique_ptr<FrontEnd> MakeScriptFrontEnd(const Screen& screen, std::FILE* input,
                                             std::FILE* output) {
  return std::make_unique<ScriptFrontEnd>(screen, input, output);
}

}  // namespace tide
