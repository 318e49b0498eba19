/*
 * Runs the script front end on a string of typed bytes and checks the keys it hands out and the
 * text it writes. ScriptRun ties a Screen, an input stream and a temporary output file to one
 * front end; a test draws on the screen, waits for keys and then reads the file back. A snapshot
 * is a header with its number and the cursor position, followed by the 25 screen rows, so it makes
 * 26 lines. A wait that finds no more input throws InputEnded.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "console/front_end.hpp"
#include "console/keyboard.hpp"
#include "console/screen.hpp"

namespace tide {
namespace {

// A script run over in-memory streams: the typed bytes as standard input, a
// temporary file collecting what the front end writes.
class ScriptRun {
 public:
  // fmemopen reads straight from the buffer it is given, so the text is copied into typed_, which
  // must stay unchanged while the stream is open.
  explicit ScriptRun(const std::string& typed) : typed_(typed) {
    input_ = fmemopen(typed_.data(), typed_.size(), "r");
    output_ = std::tmpfile();
    frontEnd_ = MakeScriptFrontEnd(screen_, input_, output_);
  }
  ~ScriptRun() {
    // The front end was handed both stream pointers, so it goes first; left to the member's own
    // destructor, it would outlive the open streams.
    frontEnd_.reset();
    std::fclose(input_);
    std::fclose(output_);
  }
  ScriptRun(const ScriptRun&) = delete;
  ScriptRun& operator=(const ScriptRun&) = delete;

  Screen& screen() { return screen_; }
  FrontEnd& frontEnd() { return *frontEnd_; }

  // Returns the whole output from its first byte at each call, not just what is new. The flush and
  // the rewind are also what C asks for when a stream turns from writing to reading.
  std::string Written() {
    std::fflush(output_);
    std::rewind(output_);
    std::string text;
    // The result stays an int until it has been compared, so that a byte 255 is not taken for EOF.
    for (int c = std::getc(output_); c != EOF; c = std::getc(output_)) {
      text.push_back(static_cast<char>(c));
    }
    return text;
  }

  // Text after the last line feed is not returned but fails the test: "a\nb" gives one line, "a",
  // and a failure.
  std::vector<std::string> WrittenLines() {
    std::vector<std::string> lines;
    std::string line;
    for (const char c : Written()) {
      if (c == '\n') {
        lines.push_back(line);
        line.clear();
      } else {
        line.push_back(c);
      }
    }
    EXPECT_TRUE(line.empty()) << "the snapshot must end in a line end";
    return lines;
  }

 private:
  std::string typed_;
  Screen screen_;
  std::FILE* input_ = nullptr;
  std::FILE* output_ = nullptr;
  std::unique_ptr<FrontEnd> frontEnd_;
};

void WriteText(Screen& screen, std::string_view text) {
  for (const char c : text) screen.PutChar(static_cast<std::uint8_t>(c));
}

TEST(ScriptFrontEnd, SnapshotIsAHeaderAndTwentyFiveTrimmedRows) {
  ScriptRun run("x");
  WriteText(run.screen(), "HELLO   ");
  run.screen().MoveCursor(25, 27);
  WriteText(run.screen(), "HIT ANY KEY");
  // The header reports the cursor as it stands at the wait, so this last move decides it, not the
  // end of the text written before.
  run.screen().MoveCursor(3, 7);
  EXPECT_EQ(run.frontEnd().WaitKey(), Key{'x'});

  const std::vector<std::string> lines = run.WrittenLines();
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_EQ(lines[0], "--- screen 1, cursor 3,7 ---");
  EXPECT_EQ(lines[1], "HELLO");
  for (int row = 2; row <= 24; ++row) EXPECT_EQ(lines[static_cast<std::size_t>(row)], "") << row;
  EXPECT_EQ(lines[25], std::string(26, ' ') + "HIT ANY KEY");
}

TEST(ScriptFrontEnd, SnapshotsAreNumberedAtKeyWaitsFirstLineKeysAndTheEnd) {
  // The three line waits take a, b and Enter, which leaves c for WaitKey.
  ScriptRun run("ab\rc");
  run.frontEnd().WaitLineKey(true);   // snapshot 1
  run.frontEnd().WaitLineKey(false);  // none: the same answer goes on
  run.frontEnd().WaitLineKey(false);
  run.frontEnd().WaitKey();  // snapshot 2
  // The input is used up here, and polling neither throws nor writes a snapshot: a fourth header
  // would fail the comparison below.
  EXPECT_FALSE(run.frontEnd().PollKey().has_value());
  run.frontEnd().Finish(EndKind::Normal);  // snapshot 3

  std::vector<std::string> headers;
  for (const std::string& line : run.WrittenLines()) {
    if (line.starts_with("---")) headers.push_back(line);
  }
  EXPECT_EQ(headers, (std::vector<std::string>{"--- screen 1, cursor 1,1 ---",
                                               "--- screen 2, cursor 1,1 ---",
                                               "--- screen 3, cursor 1,1 ---"}));
}

TEST(ScriptFrontEnd, BytesBecomeKeys) {
  // CR LF is one line end; a lone CR or LF is one too; 8 and 127 are
  // Backspace; a byte above 127 is the code page 437 character of that code.
  struct Case {
    std::string typed;
    std::vector<Key> keys;
  };
  // A CR pairs only with an LF right after it. In "\r\r\n" the first CR stands alone and the
  // second takes the LF, which makes two keys; "\n\r" is two keys as well, since the order is
  // reversed.
  const std::vector<Case> cases = {
      {"AB\r\nC", {'A', 'B', KeyEnter, 'C'}}, {"A\nB\rC", {'A', KeyEnter, 'B', KeyEnter, 'C'}},
      {"\n\n", {KeyEnter, KeyEnter}},         {"\r\r\n", {KeyEnter, KeyEnter}},
      {"\n\r", {KeyEnter, KeyEnter}},         {"x\by\x7f", {'x', KeyBackspace, 'y', KeyBackspace}},
      {"\xc4\xdb q", {0xC4, 0xDB, ' ', 'q'}},
  };
  for (const Case& c : cases) {
    ScriptRun run(c.typed);
    std::vector<Key> keys;
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      keys.push_back(run.frontEnd().WaitLineKey(i == 0));
    }
    EXPECT_EQ(keys, c.keys) << c.typed;
    // One wait more than the expected keys proves that no extra key was made, such as a second
    // Enter out of CR LF.
    EXPECT_THROW(run.frontEnd().WaitLineKey(false), InputEnded) << c.typed;
  }
}

TEST(ScriptFrontEnd, KeyWaitTakesOneLineEndByteAndLeavesTheRest) {
  // "HIT ANY KEY" answered by Enter: the LF of CR LF is not the next answer.
  ScriptRun run("\r\nN\r\n");
  EXPECT_EQ(run.frontEnd().WaitKey(), KeyEnter);
  EXPECT_EQ(run.frontEnd().WaitLineKey(true), Key{'N'});
  EXPECT_EQ(run.frontEnd().WaitLineKey(false), KeyEnter);
  // The LF after the second CR is no key either, so this wait meets the end of the input.
  EXPECT_THROW(run.frontEnd().WaitKey(), InputEnded);
}

TEST(ScriptFrontEnd, EndOfInputWhileWaitingThrowsAfterTheSnapshot) {
  ScriptRun run("");
  WriteText(run.screen(), "DATA FILE NAME = ");
  EXPECT_THROW(run.frontEnd().WaitLineKey(true), InputEnded);
  const std::vector<std::string> lines = run.WrittenLines();
  ASSERT_EQ(lines.size(), 26u);
  // The prompt has 17 characters, which puts the cursor on column 18; its last blank is trimmed
  // from the row below.
  EXPECT_EQ(lines[0], "--- screen 1, cursor 1,18 ---");
  EXPECT_EQ(lines[1], "DATA FILE NAME =");
}

TEST(ScriptFrontEnd, BoxAndBlockCharactersAreWrittenAsUtf8) {
  // Code page 437: 218 201 196 205 179 186 191 217, blocks 219 220 223,
  // shades 176 177 178, the degree sign 248, and 1 (a face).
  ScriptRun run("");
  const std::uint8_t codes[] = {218, 201, 196, 205, 179, 186, 191, 217,
                                219, 220, 223, 176, 177, 178, 248, 1};
  for (const std::uint8_t code : codes) run.screen().PutChar(code);
  // Finish writes its snapshot without reading a key, so the empty input is enough.
  run.frontEnd().Finish(EndKind::Normal);
  const std::vector<std::string> lines = run.WrittenLines();
  ASSERT_EQ(lines.size(), 26u);
  // The 16 cells become 47 bytes: two for the degree sign and three for each of the others.
  EXPECT_EQ(lines[1], "┌╔─═│║┐┘█▄▀░▒▓°☺");
}

}  // namespace
}  // namespace tide
