// The end of printing with a slow printer: the notice, Q, the bound of the
// whole wait where nobody can type Q, and a command given up on ended with
// everything it started.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "console/descriptor_sink.hpp"
#include "console/keyboard.hpp"
#include "console/printer.hpp"
#include "core/failure.hpp"

namespace tide {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds ShortPatience{300};

// A keyboard that is watched, with Q typed or not.
class WatchedKeyboard : public Keyboard {
 public:
  explicit WatchedKeyboard(bool quit) : quit_(quit) {}
  std::optional<Key> PollKey() override { return std::nullopt; }
  Key WaitKey() override { return 'N'; }
  Key WaitLineKey(bool) override { return 'N'; }
  bool QuitTypedWhileWaiting() override { return quit_; }
  bool WatchedWhileWaiting() const override { return true; }

 private:
  bool quit_;
};

class PrinterEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tide-printer-end-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Lines of 72 bytes up to about `bytes`.
  static void PrintLines(Printer& printer, std::size_t bytes) {
    for (std::size_t sent = 0; sent < bytes; sent += 72) {
      for (int i = 0; i < 70; ++i) printer.PutChar('0' + static_cast<std::uint8_t>(i % 10));
      printer.LineEnd();
    }
  }

  // The failure the close raises; nothing when it succeeds.
  static std::optional<Failure> CloseFailure(Printer& printer, int* notices) {
    try {
      printer.Close([notices] { ++*notices; });
    } catch (const Failure& failure) {
      return failure;
    }
    return std::nullopt;
  }

  fs::path folder_;
};

// More than a pipe holds.
constexpr std::size_t MoreThanAPipe = 64 * 1024 + 8 * 1024;
// Takes a byte at a time, slowly but without end: never "nothing for the
// patience".
constexpr const char* SlowReader =
    "|while dd bs=1 count=1 status=none; do sleep 0.02; done >/dev/null";

TEST_F(PrinterEnd, AFastPrinterEndsWithoutANotice) {
  const std::string setting = "|cat > " + (folder_ / "out").string();
  auto sink = OpenPrinterSink(setting.c_str(), std::chrono::milliseconds(20000));
  WatchedKeyboard keyboard(true);  // a Q typed ahead does not stop a printer that is not slow
  sink->WaitWith(&keyboard);
  Printer printer(*sink);
  PrintLines(printer, MoreThanAPipe);
  int notices = 0;
  EXPECT_EQ(CloseFailure(printer, &notices), std::nullopt);
  EXPECT_EQ(notices, 0);
  EXPECT_GE(fs::file_size(folder_ / "out"), MoreThanAPipe);
}

// Nobody can type Q in script mode: the patience is the bound of the whole
// end, however slowly the printer takes its bytes.
TEST_F(PrinterEnd, WithoutAWatchedKeyboardThePatienceBoundsTheWholeEnd) {
  auto sink = OpenPrinterSink(SlowReader, ShortPatience);
  Printer printer(*sink);
  // Within what the pipe holds: the command is seen taking byte after byte.
  PrintLines(printer, MoreThanAPipe / 2);
  int notices = 0;
  const std::optional<Failure> failure = CloseFailure(printer, &notices);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->code, failure_code::DeviceTimeout);
  EXPECT_EQ(failure->location, failure_location::ClosePrinter);
  EXPECT_EQ(failure->explanation, std::string("the printer command \"") + (SlowReader + 1) +
                                      "\" has not taken all of the output within 300 ms");
  EXPECT_EQ(notices, 0);  // nobody could type the Q it speaks of
}

// On a terminal the end waits as long as the printer takes something; the
// screen says so, and a Q abandons the rest as a printer failure.
TEST_F(PrinterEnd, AQuitAbandonsTheRestAfterTheNotice) {
  for (const char* setting : {SlowReader, "|exec sleep 30"}) {
    SCOPED_TRACE(setting);
    auto sink = OpenPrinterSink(setting, std::chrono::milliseconds(20000));
    WatchedKeyboard keyboard(true);
    sink->WaitWith(&keyboard);
    Printer printer(*sink);
    PrintLines(printer,
               MoreThanAPipe / 2);  // all of it fits in the pipe: the command is waited for
    int notices = 0;
    const std::optional<Failure> failure = CloseFailure(printer, &notices);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->code, failure_code::DeviceTimeout);
    EXPECT_EQ(failure->location, failure_location::ClosePrinter);
    EXPECT_EQ(failure->explanation, std::string("the printer command \"") + (setting + 1) +
                                        "\" was stopped (Q) before it took all of the output");
    EXPECT_EQ(notices, 1);
  }
}

TEST_F(PrinterEnd, AFilePrinterSaysSoToo) {
  const fs::path fifo = folder_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  auto sink = OpenPrinterSink(fifo.c_str(), std::chrono::milliseconds(20000));
  WatchedKeyboard keyboard(true);
  sink->WaitWith(&keyboard);
  Printer printer(*sink);
  PrintLines(printer, MoreThanAPipe);
  int notices = 0;
  const std::optional<Failure> failure = CloseFailure(printer, &notices);
  ::close(reader);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->location, failure_location::ClosePrinter);
  EXPECT_EQ(failure->explanation, "cannot write the printer file " + fifo.string() +
                                      ": it was stopped (Q) before it took all of the output (set "
                                      "TIDE_PRINTER to another file)");
  EXPECT_EQ(notices, 1);
}

// Gone, or a zombie that only its new parent has still to collect.
bool Ended(pid_t pid) {
  if (::kill(pid, 0) != 0) return errno == ESRCH;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const std::size_t close = text.rfind(')');
  return close != std::string::npos && text.substr(close + 2, 1) == "Z";
}

bool EndsWithin(pid_t pid, std::chrono::seconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!Ended(pid)) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// A command given up on takes what it started with it: its process group
// gets SIGTERM, then SIGKILL.
TEST_F(PrinterEnd, ACommandGivenUpOnIsEndedWithWhatItStarted) {
  const fs::path pidFile = folder_ / "pid";
  struct Case {
    std::string command;
  };
  // The sleep in the background; the second one ignores SIGTERM.
  const Case cases[] = {
      {"sleep 400 & echo $! > " + pidFile.string() + "; wait"},
      {"trap '' TERM; sleep 400 & echo $! > " + pidFile.string() + "; wait"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    fs::remove(pidFile);
    const std::string setting = "|" + c.command;
    {
      auto sink = OpenPrinterSink(setting.c_str(), ShortPatience);
      Printer printer(*sink);
      PrintLines(printer, 1000);
      int notices = 0;
      EXPECT_TRUE(CloseFailure(printer, &notices).has_value());
    }
    std::ifstream in(pidFile);
    pid_t pid = 0;
    ASSERT_TRUE(in >> pid) << "the command wrote no pid";
    const bool ended = EndsWithin(pid, std::chrono::seconds(5));
    if (!ended) ::kill(pid, SIGKILL);
    EXPECT_TRUE(ended) << "sleep " << pid << " still runs";
  }
}

}  // namespace
}  // namespace tide
