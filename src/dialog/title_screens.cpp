/*
 * Draws the two screens that open the dialog and holds each until WaitContinue returns. The title
 * screen comes first: a double-line frame, the banner laid into it by cursor moves, the version
 * line and the terms of use. The notice screen then clears it and writes its two paragraphs
 * straight down. Text goes through the console's output channel, while clearing and cursor moves
 * go through its screen, so the order of calls decides what lands where.
 */
#include "dialog/title_screens.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/dialog.hpp"

namespace tide {

namespace {

// The frame's side lines stand in columns 5 and 76, which leaves 76 - 5 - 1 = 70 columns between
// them. The banner starts at column 12 and its rows are 63 characters wide, so it ends at column
// 74, just inside the right side.
constexpr int FrameLeft = 5;
constexpr int FrameRight = 76;
constexpr int FrameInsideWidth = FrameRight - FrameLeft - 1;
constexpr int BannerTopRow = 3;
constexpr int BannerColumn = 12;
constexpr int ContinueColumn = 28;
// The dialog's own screen text, which stays as it is from release to release;
// the release version (--version, the package) is core's ProgramVersion.
constexpr std::string_view TitleVersion = "    Version 1.5";

// Character codes in code page 437. They are above 127, so they are held as unsigned bytes and
// turned into char only in Cp437.
constexpr std::uint8_t DoubleTopLeft = 201;
constexpr std::uint8_t DoubleTopRight = 187;
constexpr std::uint8_t DoubleBottomLeft = 200;
constexpr std::uint8_t DoubleBottomRight = 188;
constexpr std::uint8_t DoubleHorizontal = 205;
constexpr std::uint8_t DoubleVertical = 186;
constexpr std::uint8_t FullBlock = 219;
constexpr std::uint8_t LowerHalfBlock = 220;
constexpr std::uint8_t UpperHalfBlock = 223;

// The banner drawn with '#' for a full block, '_' for a lower half block and
// '^' for an upper half block, so that the letters can be read here.
constexpr std::array<std::string_view, 5> BannerSketch = {
    "##      ##    _######_    #######_     ##      ##      _####_  ",
    "###_  _###   ##      ##   ##     ##    ##      ##     ##    ## ",
    "## ^##^ ##   ##      ##   #######^      ##    ##     ##      ##",
    "##      ##   ##      ##   ##   ^#_       ##  ##      ##########",
    "##      ##    ^######^    ##     ##       ^##^       ##      ##",
};

// Rows 11 to 23 of the title screen.
constexpr std::array<std::string_view, 13> TermsOfUse = {
    "",
    "    This program predicts tide heights and tidal currents by the harmonic",
    "    method from the station constants that you supply. It comes with no",
    "    warranty of any kind; you use its results at your own risk.",
    "",
    "    The predictions are for planning only. Do not navigate by them without",
    "    the official tide and tidal current tables for your waters.",
    "",
    "    Printed copies go where the TIDE_PRINTER setting says: a file, or",
    "    |command for a printer command. By default they are added to the file",
    "    PRINTER.PRN in the current directory.",
    "",
    "    Press Q to stop a listing while it runs.",
};

// The lines are broken by hand and written as they stand, the longest being 78 characters. Nothing
// wraps them, so changed wording has to be broken again here.
constexpr std::array<std::string_view, 7> WeatherNotice = {
    "The predicted tidal heights should be considered those expected under average",
    "weather conditions. The mariner should be cautioned that during times when",
    "weather conditions differ from what is considered average for the area,",
    "corresponding differences between predicted levels and those actually observed",
    "will be noted. Generally, prolonged onshore winds or a low barometric pressure",
    "can produce higher levels than predicted, while the opposite can result in",
    "lower levels than those predicted.",
};

constexpr std::array<std::string_view, 3> StormNotice = {
    "During times of storm surges or when extreme weather conditions are imminent,",
    "it would be prudent for the mariner to keep closely advised by local weather",
    "forecasts as they relate to the effects upon the tide levels.",
};

// Repeats one code page 437 byte `count` times. The bytes go out raw, not as UTF-8, so one byte is
// one screen column. `count` must not be negative: the cast to size_t would turn it into a huge
// length.
std::string Cp437(std::uint8_t code, int count = 1) {
  return std::string(static_cast<std::size_t>(count), static_cast<char>(code));
}

// Turns one sketch row into screen bytes, one for each mark, so the row keeps its width: "^##^"
// gives 223, 219, 219, 223. A character other than the three marks becomes a blank.
std::string BannerRow(std::string_view sketch) {
  std::string row;
  for (const char mark : sketch) {
    switch (mark) {
      case '#':
        row += Cp437(FullBlock);
        break;
      case '_':
        row += Cp437(LowerHalfBlock);
        break;
      case '^':
        row += Cp437(UpperHalfBlock);
        break;
      default:
        row += ' ';
        break;
    }
  }
  return row;
}

// Draws nine lines from where the cursor stands: the top edge, seven rows with only their sides,
// and the bottom edge. It sets no row itself, so the screen has to be cleared first.
void DrawFrame(OutputChannel& out) {
  out.Tab(FrameLeft);
  out.Text(Cp437(DoubleTopLeft) + Cp437(DoubleHorizontal, FrameInsideWidth) +
           Cp437(DoubleTopRight));
  out.LineEnd();
  // These are screen rows 2 to 8. The banner fills rows 3 to 7, which leaves one empty row above
  // it and one below.
  for (int row = 2; row <= 8; ++row) {
    out.Tab(FrameLeft);
    out.Text(Cp437(DoubleVertical));
    out.Tab(FrameRight);
    out.Text(Cp437(DoubleVertical));
    out.LineEnd();
  }
  out.Tab(FrameLeft);
  out.Text(Cp437(DoubleBottomLeft) + Cp437(DoubleHorizontal, FrameInsideWidth) +
           Cp437(DoubleBottomRight));
  out.LineEnd();
}

void ShowTitleScreen(Console& console) {
  OutputChannel& out = console.out;
  console.screen.Clear();
  DrawFrame(out);
  // The frame has left the cursor below itself, so each banner row needs its own move back up. A
  // sixth sketch row would use up the empty row 8, and a seventh would hit the bottom edge on row
  // 9.
  for (std::size_t k = 0; k < BannerSketch.size(); ++k) {
    console.screen.MoveCursor(BannerTopRow + static_cast<int>(k), BannerColumn);
    out.Text(BannerRow(BannerSketch[k]));
    out.LineEnd();
  }
  // Leaves the frame for the first row under it. The terms then follow from row 11 by line ends
  // alone, so a line added to them pushes the prompt down.
  console.screen.MoveCursor(10, 1);
  out.Blanks(28);
  out.Text(TitleVersion);
  out.LineEnd();
  for (const std::string_view line : TermsOfUse) {
    out.Text(line);
    out.LineEnd();
  }
  WaitContinue(console, ContinueColumn);
}

// Uses no cursor moves: every row follows from the line ends before it. The text takes 18 rows,
// blank ones included, before the prompt.
void ShowNoticeScreen(Console& console) {
  OutputChannel& out = console.out;
  console.screen.Clear();
  out.LineEnd();
  out.Tab(35);
  out.Text("NOTICE");
  out.LineEnd();
  for (int k = 0; k < 3; ++k) out.LineEnd();
  for (const std::string_view line : WeatherNotice) {
    out.Text(line);
    out.LineEnd();
  }
  out.LineEnd();
  for (const std::string_view line : StormNotice) {
    out.Text(line);
    out.LineEnd();
  }
  out.LineEnd();
  out.Blanks(45);
  out.Text("(From the Tide Tables)");
  out.LineEnd();
  WaitContinue(console, ContinueColumn);
}

}  // namespace

void ShowTitleScreens(Console& console) {
  ShowTitleScreen(console);
  ShowNoticeScreen(console);
}

}  // namespace tide
