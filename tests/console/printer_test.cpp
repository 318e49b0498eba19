#include "console/printer.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "console/descriptor_sink.hpp"
#include "console/keyboard.hpp"
#include "console/output_channel.hpp"
#include "core/failure.hpp"

namespace tide {
namespace {

namespace fs = std::filesystem;

void Write(Printer& printer, std::string_view text) {
  for (const char c : text) printer.PutChar(static_cast<std::uint8_t>(c));
}

TEST(Printer, EndsTheLineRightAfterThe80thCharacter) {
  MemoryPrinterSink sink;
  Printer printer(sink);
  const std::string full(80, 'A');
  Write(printer, full);
  EXPECT_EQ(printer.Column(), 1);
  printer.LineEnd();  // yields an empty line
  Write(printer, std::string(79, 'B'));
  printer.LineEnd();
  EXPECT_EQ(sink.Bytes(), full + "\r\n\r\n" + std::string(79, 'B') + "\r\n");
}

TEST(Printer, ControlBytesTakeNoColumn) {
  MemoryPrinterSink sink;
  Printer printer(sink);
  printer.PutChar(27);
  Write(printer, std::string(80, 'C'));
  EXPECT_EQ(sink.Bytes(), "\x1b" + std::string(80, 'C') + "\r\n");
}

TEST(Printer, SendsFormFeedAndControlSequencesAsLinesOfTheirOwn) {
  MemoryPrinterSink sink;
  Printer printer(sink);
  printer.RawSequence(SelectGraphicsTable);
  printer.RawSequence(CancelSkipOverPerforation);
  Write(printer, "X");
  printer.LineEnd();
  printer.FormFeed();
  EXPECT_EQ(sink.Bytes(), std::string("\x1bt\x01\r\n\x1bO\r\nX\r\n\x0c\r\n"));
  EXPECT_EQ(printer.Column(), 1);
}

TEST(Printer, CodePageBytesCountAsCharacters) {
  MemoryPrinterSink sink;
  Printer printer(sink);
  printer.PutChar(219);
  EXPECT_EQ(printer.Column(), 2);
  EXPECT_EQ(sink.Bytes(), "\xdb");
}

// A fresh temporary folder per test, removed afterwards.
class PrinterSinkFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tide-printer-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  static std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path folder_;
};

TEST_F(PrinterSinkFiles, AppendsToTheNamedFileAndFlushesAtEachLineEnd) {
  const fs::path file = folder_ / "out.prn";
  { std::ofstream(file, std::ios::binary) << "OLD\r\n"; }
  const std::string setting = file.string();
  auto sink = OpenPrinterSink(setting.c_str());
  Printer printer(*sink);
  Write(printer, "LINE");
  printer.LineEnd();
  // Still open: the line is already in the file.
  EXPECT_EQ(Contents(file), "OLD\r\nLINE\r\n");
  printer.FormFeed();
  EXPECT_EQ(Contents(file), "OLD\r\nLINE\r\n\x0c\r\n");
}

TEST_F(PrinterSinkFiles, CreatesNoFileUntilTheFirstByte) {
  const fs::path file = folder_ / "never.prn";
  const std::string setting = file.string();
  { auto sink = OpenPrinterSink(setting.c_str()); }
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(PrinterSinkFiles, UnsetOrEmptyWritesPrinterPrnInTheCurrentFolder) {
  const fs::path before = fs::current_path();
  fs::current_path(folder_);
  for (const char* setting : {static_cast<const char*>(nullptr), ""}) {
    auto sink = OpenPrinterSink(setting);
    Printer printer(*sink);
    Write(printer, "P");
    printer.LineEnd();
  }
  fs::current_path(before);
  EXPECT_EQ(Contents(folder_ / "PRINTER.PRN"), "P\r\nP\r\n");
}

TEST_F(PrinterSinkFiles, PipesToACommand) {
  const fs::path file = folder_ / "piped.prn";
  const std::string setting = "|cat > '" + file.string() + "'";
  {
    auto sink = OpenPrinterSink(setting.c_str());
    Printer printer(*sink);
    Write(printer, "PIPED");
    printer.LineEnd();
    Write(printer, "TAIL");
  }  // closing sends the unended line and waits for the command
  EXPECT_EQ(Contents(file), "PIPED\r\nTAIL");
}

TEST_F(PrinterSinkFiles, AFileThatCannotBeOpenedIsADeviceFault) {
  const std::string setting = (folder_ / "missing" / "out.prn").string();
  auto sink = OpenPrinterSink(setting.c_str());
  Printer printer(*sink);
  try {
    printer.PutChar('A');
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.code, failure_code::DeviceFault);
    EXPECT_EQ(failure.location, failure_location::OpenPrinter);
  }
}

// A write that finds no room is the printer out of paper; one to a reader
// that has gone, a printer that stopped answering; any other, a fault.
TEST(PrinterWriteFailure, EachReasonGivesItsFailureCode) {
  const struct {
    int error;
    int code;
  } cases[] = {
      {ENOSPC, failure_code::OutOfPaper}, {EPIPE, failure_code::DeviceTimeout},
      {EFBIG, failure_code::DeviceFault}, {EIO, failure_code::DeviceFault},
      {EBADF, failure_code::DeviceFault},
  };
  for (const auto& c : cases) EXPECT_EQ(WriteFailureCode(c.error), c.code) << c.error;
}

// A disk with no room, without filling one: files this process writes may
// not grow beyond `limit` bytes while this lives. Only the soft limit is
// lowered, so that it can be put back.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) {
    EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &saved_), 0);
    rlimit lowered = saved_;
    lowered.rlim_cur = limit;
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &lowered), 0);
  }
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
};

// The file opens, and its first write fails: a fault at the write, in one
// line with the system's reason, and the process lives on (no SIGXFSZ).
TEST_F(PrinterSinkFiles, AFileThatMayNotGrowIsAFaultAtTheWrite) {
  const fs::path file = folder_ / "full.prn";
  const FileSizeLimit limit(0);
  auto sink = OpenPrinterSink(file.c_str());
  Printer printer(*sink);
  printer.PutChar('A');
  try {
    printer.LineEnd();
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.code, failure_code::DeviceFault);
    EXPECT_EQ(failure.location, failure_location::WritePrinter);
    EXPECT_EQ(failure.explanation, "cannot write the printer file " + file.string() +
                                       ": File too large (set TIDE_PRINTER to another file)");
  }
  EXPECT_EQ(fs::file_size(file), 0u);
}

// The command ends at once; once the pipe is closed a line end must fail.
// Enough lines are written to fill the pipe, so that the outcome does not
// depend on when the command ends.
TEST_F(PrinterSinkFiles, ACommandThatHasGoneIsATimeout) {
  auto sink = OpenPrinterSink("|true");
  Printer printer(*sink);
  bool failed = false;
  for (int line = 0; line < 20000 && !failed; ++line) {
    try {
      Write(printer, std::string(70, 'T'));
      printer.LineEnd();
    } catch (const Failure& failure) {
      failed = true;
      EXPECT_EQ(failure.code, failure_code::DeviceTimeout);
      EXPECT_EQ(failure.location, failure_location::WritePrinter);
    }
  }
  EXPECT_TRUE(failed);
}

// A command that ends while output is still due has lost it, even when it ends
// well; one that takes everything but ends with a failing status did not print.
TEST_F(PrinterSinkFiles, ACommandsEndIsCheckedAtEveryLineAndAtTheClose) {
  {
    auto sink = OpenPrinterSink("|true");
    Printer printer(*sink);
    // The first line starts the command; it may already have ended at the next.
    for (int tries = 0; tries < 200; ++tries) {
      try {
        Write(printer, "MORE");
        printer.LineEnd();
        usleep(5000);
      } catch (const Failure& failure) {
        EXPECT_EQ(failure.code, failure_code::DeviceTimeout);
        EXPECT_EQ(failure.location, failure_location::WritePrinter);
        break;
      }
      ASSERT_LT(tries, 199) << "the ended command was never noticed";
    }
  }
  auto sink = OpenPrinterSink("|cat > /dev/null; exit 3");
  Printer printer(*sink);
  Write(printer, "ALL");
  printer.LineEnd();
  try {
    printer.Close();
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.code, failure_code::DeviceFault);
    EXPECT_EQ(failure.location, failure_location::ClosePrinter);
  }
}

TEST_F(PrinterSinkFiles, ACommandThatTakesEverythingClosesQuietly) {
  const fs::path file = folder_ / "closed.prn";
  const std::string setting = "|cat > '" + file.string() + "'";
  auto sink = OpenPrinterSink(setting.c_str());
  Printer printer(*sink);
  Write(printer, "DONE");
  printer.LineEnd();
  EXPECT_NO_THROW(printer.Close());
  EXPECT_EQ(Contents(file), "DONE\r\n");
}

// Each failure says in plain words what failed, where and why; a command's
// standard error goes to a pipe of its own, whose last line comes with it.
TEST_F(PrinterSinkFiles, FailuresSayWhatFailedWhereAndWhy) {
  const std::string missing = (folder_ / "missing" / "out.prn").string();
  auto file = OpenPrinterSink(missing.c_str());
  try {
    file->Write("A");
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.explanation,
              "cannot write the printer file " + missing +
                  ": No such file or directory (set TIDE_PRINTER to another file)");
    EXPECT_EQ(failure.deviceMessage, "");
  }
  auto command =
      OpenPrinterSink("|cat > /dev/null; echo first >&2; echo 'lp: no printer' >&2; exit 3");
  Printer printer(*command);
  Write(printer, "ALL");
  printer.LineEnd();
  try {
    printer.Close();
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.explanation,
              "the printer command \"cat > /dev/null; echo first >&2; echo 'lp: no printer' >&2; "
              "exit 3\" failed (exit status 3)");
    EXPECT_EQ(failure.deviceMessage, "lp: no printer");
  }
}

// A command that writes much to its standard error while it prints must not
// stop on a full pipe: the pipe is read at every line end.
TEST_F(PrinterSinkFiles, ATalkativeCommandDoesNotStall) {
  const fs::path file = folder_ / "talk.prn";
  const std::string setting =
      "|while IFS= read -r line; do echo \"$line $line $line\" >&2; echo \"$line\"; done > '" +
      file.string() + "'";
  auto sink = OpenPrinterSink(setting.c_str());
  Printer printer(*sink);
  for (int line = 0; line < 3000; ++line) {
    Write(printer, std::string(60, 'X'));
    printer.LineEnd();
  }
  EXPECT_NO_THROW(printer.Close());
  EXPECT_EQ(fs::file_size(file), 3000u * 62u);  // 60 X, the CR that read -r keeps, echo's LF
}

// Lines of 70 characters until the printer fails or `lines` are written;
// the failure, or nothing.
std::optional<Failure> PrintUntilFailure(Printer& printer, int lines) {
  try {
    for (int line = 0; line < lines; ++line) {
      Write(printer, std::string(70, 'W'));
      printer.LineEnd();
    }
  } catch (const Failure& failure) {
    return failure;
  }
  return std::nullopt;
}

// 2 MB of lines: far more than a pipe and the sink's buffer hold.
constexpr int ManyLines = 30000;
constexpr std::chrono::milliseconds ShortPatience{300};

// A printer that never reads must not hold the program for ever: once the
// pipe and the sink's buffer are full and nothing is taken for the
// patience, the printer does not answer.
TEST_F(PrinterSinkFiles, APrinterThatTakesNothingTimesOut) {
  const fs::path fifo = folder_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A reader that is there but never reads.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  struct Case {
    std::string setting;
    std::string said;
  };
  const Case cases[] = {
      {"|exec sleep 30", "the printer command \"exec sleep 30\" has taken nothing for 300 ms"},
      {fifo.string(), "cannot write the printer file " + fifo.string() +
                          ": it has taken nothing for 300 ms (set TIDE_PRINTER to another file)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    auto sink = OpenPrinterSink(c.setting.c_str(), ShortPatience);
    Printer printer(*sink);
    const std::optional<Failure> failure = PrintUntilFailure(printer, ManyLines);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->code, failure_code::DeviceTimeout);
    EXPECT_EQ(failure->location, failure_location::WritePrinter);
    EXPECT_EQ(failure->explanation, c.said);
  }
  ::close(reader);
}

// What the buffer still holds at the end must reach the printer too: a FIFO
// that takes nothing more fails at the close instead of losing it.
TEST_F(PrinterSinkFiles, TheCloseWaitsForEverythingHeld) {
  const fs::path fifo = folder_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  auto sink = OpenPrinterSink(fifo.c_str(), ShortPatience);
  Printer printer(*sink);
  // More than the FIFO holds, less than it and the buffer's first bound.
  const int lines = static_cast<int>((64 * 1024 + DescriptorSink::BufferLimit / 2) / 72);
  ASSERT_FALSE(PrintUntilFailure(printer, lines).has_value());
  try {
    printer.Close();
    ADD_FAILURE() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.code, failure_code::DeviceTimeout);
    EXPECT_EQ(failure.location, failure_location::WritePrinter);
  }
  ::close(reader);
}

// A FIFO that no program reads is opened without waiting and refused.
TEST_F(PrinterSinkFiles, AFifoWithoutAReaderIsRefusedAtOnce) {
  const fs::path fifo = folder_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  auto sink = OpenPrinterSink(fifo.c_str(), ShortPatience);
  Printer printer(*sink);
  try {
    printer.PutChar('A');
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.code, failure_code::DeviceTimeout);
    EXPECT_EQ(failure.location, failure_location::OpenPrinter);
    EXPECT_EQ(failure.explanation, "cannot write the printer file " + fifo.string() +
                                       ": no reader (a FIFO that no program reads) (set "
                                       "TIDE_PRINTER to another file)");
  }
}

// A keyboard on which Q has been typed while the printer was waited for.
class QuitTypedKeyboard : public Keyboard {
 public:
  std::optional<Key> PollKey() override { return std::nullopt; }
  Key WaitKey() override { return 'Q'; }
  Key WaitLineKey(bool) override { return 'Q'; }
  bool QuitTypedWhileWaiting() override {
    ++looks;
    return true;
  }
  int looks = 0;
};

// While the printer takes nothing the keyboard is watched; a typed Q lets
// the product go on to its quit poll, so the wait ends before the patience
// and the lines gather in the buffer (within its hard bound).
TEST_F(PrinterSinkFiles, AQuitTypedWhileWaitingLetsTheProductStop) {
  // The pipe (64 KiB) and the buffer's first bound fill up, and some more.
  const int lines = static_cast<int>((64 * 1024 + DescriptorSink::BufferLimit) / 72) + 200;
  QuitTypedKeyboard keyboard;
  // The patience is never reached while Q stands (the sink's end then
  // waits it once for the printer, in vain).
  auto sink = OpenPrinterSink("|exec sleep 30", std::chrono::milliseconds(2000));
  sink->WaitWith(&keyboard);
  Printer printer(*sink);
  EXPECT_FALSE(PrintUntilFailure(printer, lines).has_value());
  EXPECT_GT(keyboard.looks, 0);
  // Without the Q the same lines wait for the printer, which fails.
  auto unwatched = OpenPrinterSink("|exec sleep 30", ShortPatience);
  Printer other(*unwatched);
  EXPECT_TRUE(PrintUntilFailure(other, lines).has_value());
}

// A command that ends before it has read all of the output lost the rest,
// whatever its status says.
TEST_F(PrinterSinkFiles, ACommandThatEndsBeforeTakingEverythingFails) {
  for (const char* setting : {"|true", "|exit 0", "|false"}) {
    SCOPED_TRACE(setting);
    auto sink = OpenPrinterSink(setting, ShortPatience);
    Printer printer(*sink);
    try {
      // The first line end may already find the command gone; else the close.
      Write(printer, "LOST");
      printer.LineEnd();
      ::usleep(300000);  // the command has long ended
      printer.Close();
      FAIL() << "no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.code, failure_code::DeviceTimeout);
      EXPECT_NE(failure.explanation.find("before it took all of the output"), std::string::npos)
          << failure.explanation;
    }
  }
}

TEST(PrinterSetting, ABarWithoutACommandIsRefused) {
  for (const char* setting : {"|", "| ", "|\t "}) {
    ASSERT_TRUE(PrinterSettingProblem(setting).has_value()) << setting;
    EXPECT_EQ(*PrinterSettingProblem(setting),
              "TIDE_PRINTER is \"" + std::string(setting) +
                  "\": give a command after the bar, for example \"|lp -o raw\", or a file");
  }
  for (const char* setting : {static_cast<const char*>(nullptr), "", "|lp -o raw", "OUT.PRN"}) {
    EXPECT_EQ(PrinterSettingProblem(setting), std::nullopt) << (setting ? setting : "unset");
  }
}

TEST(PrinterSetting, ThePatienceIsThirtySecondsUnlessAPositiveNumberIsGiven) {
  using std::chrono::milliseconds;
  const std::pair<const char*, milliseconds> cases[] = {
      {nullptr, milliseconds(30000)}, {"", milliseconds(30000)},    {"2", milliseconds(2000)},
      {"0.25", milliseconds(250)},    {"0", milliseconds(30000)},   {"-1", milliseconds(30000)},
      {"1x", milliseconds(30000)},    {"nan", milliseconds(30000)}, {"1e9", milliseconds(30000)},
  };
  for (const auto& [setting, patience] : cases) {
    EXPECT_EQ(PrinterPatience(setting), patience) << (setting ? setting : "unset");
  }
}

// A timeout given but unusable is refused, instead of becoming 30 seconds
// without a word.
TEST(PrinterSetting, AGivenTimeoutThatIsNoPositiveNumberIsRefused) {
  for (const char* setting : {"garbage", "0", "-1", "nan", "inf", "1x", "1e9", "2 "}) {
    EXPECT_EQ(PatienceSettingProblem(setting),
              std::string("TIDE_PRINTER_TIMEOUT is \"") + setting +
                  "\": give the seconds a printer may take nothing, a number above 0 and at "
                  "most 86400")
        << setting;
  }
  for (const char* setting : {static_cast<const char*>(nullptr), "", "2", "0.25", "86400"}) {
    EXPECT_EQ(PatienceSettingProblem(setting), std::nullopt) << (setting ? setting : "unset");
  }
}

TEST_F(PrinterSinkFiles, OutputChannelOnAFailingSinkPassesTheFailureOn) {
  const FileSizeLimit limit(0);
  auto sink = OpenPrinterSink((folder_ / "full.prn").c_str());
  Printer printer(*sink);
  OutputChannel out(printer);
  out.Text("HEADING");
  EXPECT_THROW(out.LineEnd(), Failure);
}

}  // namespace
}  // namespace tide
