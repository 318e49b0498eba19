/*
 * Runs ShowTitleScreens on an in-memory console and checks the two screens it shows, down to
 * single cells. SnapshotKeyboard plays the user: each WaitKey copies the screen and the cursor
 * before it hands out the next typed key, so a snapshot holds what stands there while the program
 * waits. TitleRun builds the console and shows the screens in its constructor, so the snapshots
 * are complete once the object exists. Typing fewer keys than there are waits makes InputEnded
 * leave that constructor and fails the test.
 */
#include "dialog/title_screens.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/test_console.hpp"

namespace tide {
namespace {

using Cells = std::array<std::string, ScreenRows + 1>;  // rows 1..25, 80 cells each

// Keys typed in advance; every key wait first takes a picture of the screen.
class SnapshotKeyboard : public Keyboard {
 public:
  // Keeps a reference to the screen, which must therefore outlive the keyboard.
  SnapshotKeyboard(const Screen& screen, std::string typed)
      : screen_(screen), typed_(std::move(typed)) {}

  // Reports no key even while typed ones remain, so keys are used up by WaitKey alone and Left
  // stays a count of its calls.
  std::optional<Key> PollKey() override { return std::nullopt; }
  Key WaitKey() override {
    // Entry 0 stays an empty string, so a row number serves directly as the index.
    Cells cells;
    for (int row = 1; row <= ScreenRows; ++row) {
      for (int column = 1; column <= ScreenColumns; ++column) {
        cells[static_cast<std::size_t>(row)].push_back(
            static_cast<char>(screen_.CharAt(row, column)));
      }
    }
    // The picture comes before the check for a remaining key, so a wait that is going to throw is
    // still recorded.
    snapshots.push_back({cells, screen_.CursorRow(), screen_.CursorColumn()});
    if (next_ >= typed_.size()) throw InputEnded{};
    // Going through unsigned char keeps a typed byte above 127 from becoming a negative key.
    return static_cast<unsigned char>(typed_[next_++]);
  }
  // The title screens are expected to wait for single keys; a request for line input ends the run
  // with an exception.
  Key WaitLineKey(bool /*firstKey*/) override { throw InputEnded{}; }
  // next_ grows only after the check against the size, so this subtraction cannot wrap below 0.
  std::size_t Left() const { return typed_.size() - next_; }

  struct Snapshot {
    Cells cells;
    int cursorRow, cursorColumn;
  };
  std::vector<Snapshot> snapshots;

 private:
  const Screen& screen_;
  std::string typed_;
  std::size_t next_ = 0;
};

// Members are built in the order of their declaration, and several take an earlier one: out needs
// screen, printer needs sink, printOut needs printer, and console refers to nearly all of them.
// Moving one up can hand out an object that is not built yet.
struct TitleRun {
  Screen screen;
  OutputChannel out{screen};
  MemoryPrinterSink sink;
  Printer printer{sink};
  OutputChannel printOut{printer};
  SnapshotKeyboard keyboard;
  Console console;

  explicit TitleRun(std::string typed)
      : keyboard(screen, std::move(typed)), console{screen,   out,      printer,
                                                    printOut, keyboard, "2026-12-22"} {
    ShowTitleScreens(console);
  }
};

// Only the column is shifted, since the string counts from 0: column 80 is index 79. The unsigned
// result lets codes such as 219 be compared as numbers.
std::uint8_t At(const Cells& cells, int row, int column) {
  return static_cast<std::uint8_t>(
      cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column - 1)]);
}

// Only blanks are cut, so a frame row keeps its right-hand bar and its length shows where the
// frame ends.
std::string Trimmed(const Cells& cells, int row) {
  std::string text = cells[static_cast<std::size_t>(row)];
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string Blanks(int count) {
  return std::string(static_cast<std::size_t>(count), ' ');
}

// The 27 blanks put the text at column 28; its 24 characters end at column 51, which leaves the
// cursor on 52.
const std::string ContinueRow28 = Blanks(27) + "HIT ANY KEY TO CONTINUE.";

// Two screens, each waiting for one key: a key typed ahead is taken by the
// first wait, and a third key is left for the dialog.
TEST(ShowTitleScreens, WaitsForOneKeyOnEachScreen) {
  TitleRun run("abc");
  ASSERT_EQ(run.keyboard.snapshots.size(), 2u);
  EXPECT_EQ(run.keyboard.Left(), 1u);
  for (const auto& shot : run.keyboard.snapshots) {
    EXPECT_EQ(Trimmed(shot.cells, 25), ContinueRow28);
    EXPECT_EQ(shot.cursorRow, 25);
    EXPECT_EQ(shot.cursorColumn, 52);
  }
}

// No row of either screen reaches column 80, so nothing wraps or scrolls.
TEST(ShowTitleScreens, NoRowReachesColumn80) {
  TitleRun run("ab");
  ASSERT_EQ(run.keyboard.snapshots.size(), 2u);
  for (const auto& shot : run.keyboard.snapshots) {
    for (int row = 1; row <= ScreenRows; ++row) EXPECT_EQ(At(shot.cells, row, 80), ' ') << row;
  }
}

// The double-line frame on rows 1 to 9, columns 5 to 76.
TEST(ShowTitleScreens, FramesRows1To9FromColumn5To76) {
  TitleRun run("ab");
  // at() throws if no snapshot was taken, where [] would be undefined. The reference points into
  // run, which has to stay alive while it is used.
  const Cells& title = run.keyboard.snapshots.at(0).cells;
  // The 70 bars fill columns 6 to 75, between the corners on 5 and 76.
  const std::string horizontal(70, static_cast<char>(205));
  EXPECT_EQ(Trimmed(title, 1), Blanks(4) + "\xC9" + horizontal + "\xBB");
  EXPECT_EQ(Trimmed(title, 9), Blanks(4) + "\xC8" + horizontal + "\xBC");
  for (int row = 2; row <= 8; ++row) {
    EXPECT_EQ(title[static_cast<std::size_t>(row)].substr(0, 5), Blanks(4) + "\xBA") << row;
    // Index 75 is column 76. Comparing all that follows it also proves that nothing stands to the
    // right of the frame.
    EXPECT_EQ(Trimmed(title, row).substr(75), "\xBA") << row;
  }
  EXPECT_EQ(Trimmed(title, 2), Blanks(4) + "\xBA" + Blanks(70) + "\xBA");
  EXPECT_EQ(Trimmed(title, 8), Blanks(4) + "\xBA" + Blanks(70) + "\xBA");
}

// The banner: rows 3 to 7 from column 12, only full, lower half and upper half
// blocks and blanks, at most 64 characters, five letters apart by blank columns.
TEST(ShowTitleScreens, DrawsAFiveLetterBannerInsideTheFrame) {
  TitleRun run("ab");
  const Cells& title = run.keyboard.snapshots.at(0).cells;
  const std::set<std::uint8_t> blocks = {219, 220, 223, ' '};
  int lastInk = 0;
  for (int row = 3; row <= 7; ++row) {
    // Index 5 with length 6 covers columns 6 to 11, the gap between the frame's left bar and the
    // banner.
    EXPECT_EQ(title[static_cast<std::size_t>(row)].substr(5, 6), Blanks(6)) << row;
    EXPECT_NE(At(title, row, 12), ' ') << "the banner starts at column 12, row " << row;
    for (int column = 12; column <= 75; ++column) {
      const std::uint8_t code = At(title, row, column);
      EXPECT_TRUE(blocks.count(code) == 1) << row << "," << column;
      if (code != ' ') lastInk = std::max(lastInk, column);
    }
  }
  EXPECT_LE(lastInk, 12 + 64 - 1);

  int letters = 0;
  bool inLetter = false;
  // A column has ink if any of the rows 3 to 7 does, and a letter is counted where an inked column
  // follows a blank one. A letter with a blank column inside it would therefore count twice, and
  // two letters that touch would count once.
  for (int column = 12; column <= 75; ++column) {
    bool ink = false;
    for (int row = 3; row <= 7; ++row) ink = ink || At(title, row, column) != ' ';
    if (ink && !inLetter) ++letters;
    inLetter = ink;
  }
  EXPECT_EQ(letters, 5);
}

// Row 10: 28 blanks and "    Version 1.5"; rows 11 to 23 tell a new user the
// essentials; row 24 stays empty.
TEST(ShowTitleScreens, ShowsTheVersionAndTheTermsOfUse) {
  TitleRun run("ab");
  const Cells& title = run.keyboard.snapshots.at(0).cells;
  EXPECT_EQ(Trimmed(title, 10), Blanks(28) + "    Version 1.5");
  std::string terms;
  // Rows are joined with line feeds, so each phrase searched for below has to stand within a
  // single row; one broken across two rows is not found.
  for (int row = 11; row <= 23; ++row) terms += Trimmed(title, row) + "\n";
  for (const char* needed : {"planning", "navigat", "official", "TIDE_PRINTER", "PRINTER.PRN",
                             "current directory", "Q to stop"}) {
    EXPECT_NE(terms.find(needed), std::string::npos) << needed;
  }
  EXPECT_EQ(Trimmed(title, 24), "");
}

// The notice screen, row by row.
TEST(ShowTitleScreens, ShowsTheNoticeScreenRowByRow) {
  TitleRun run("ab");
  const Cells& notice = run.keyboard.snapshots.at(1).cells;
  // Empty rows are listed too, so that stray text anywhere on the screen fails the test.
  const std::pair<int, std::string> rows[] = {
      {1, ""},
      {2, Blanks(34) + "NOTICE"},
      {3, ""},
      {4, ""},
      {5, ""},
      {6, "The predicted tidal heights should be considered those expected under average"},
      {7, "weather conditions. The mariner should be cautioned that during times when"},
      {8, "weather conditions differ from what is considered average for the area,"},
      {9, "corresponding differences between predicted levels and those actually observed"},
      {10, "will be noted. Generally, prolonged onshore winds or a low barometric pressure"},
      {11, "can produce higher levels than predicted, while the opposite can result in"},
      {12, "lower levels than those predicted."},
      {13, ""},
      {14, "During times of storm surges or when extreme weather conditions are imminent,"},
      {15, "it would be prudent for the mariner to keep closely advised by local weather"},
      {16, "forecasts as they relate to the effects upon the tide levels."},
      {17, ""},
      {18, "                                             (From the Tide Tables)"},
      {19, ""},
      {20, ""},
      {21, ""},
      {22, ""},
      {23, ""},
      {24, ""},
      {25, ContinueRow28},
  };
  for (const auto& [row, text] : rows) EXPECT_EQ(Trimmed(notice, row), text) << row;
}

}  // namespace
}  // namespace tide
