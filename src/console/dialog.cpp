/*
 * Asks the user for lines, numbers and single keys, and writes the program's heading.
 * AskUntilAccepted shows the prompt, TypeAnswer gathers the keys, and an accept function returns a
 * value or nullopt; nullopt brings the redo message and the same question again. ReadLine,
 * ReadNumber and ReadPositiveNumber differ mainly in the accept function they pass. AskYesNo
 * builds on ReadLine, while PollQuit and WaitKey go straight to the keyboard.
 */
#include "console/dialog.hpp"

#include <cmath>
#include <functional>

#include "core/number_scan.hpp"

namespace tide {
namespace {

constexpr std::string_view RedoMessage = "?Redo from start";
constexpr std::string_view HeadingTitle = "TIDE PREDICTION PROGRAM";
constexpr int HeadingColumn = 20;
constexpr int HintRow = 25;
constexpr int QuitHintColumn = 27;
// Many terminals send 127 for the Backspace key, so TypeAnswer treats both codes alike.
constexpr Key KeyDelete = 127;

bool IsBlankOrTab(char c) {
  return c == ' ' || c == '\t';
}

// Keys up to Enter, echoed as they are typed; Backspace takes back only what
// was typed, never the prompt.
std::string TypeAnswer(Console& console) {
  std::string typed;
  for (bool first = true;; first = false) {
    const Key key = console.keyboard.WaitLineKey(first);
    if (key == KeyEnter) return typed;
    if (key == KeyBackspace || key == KeyDelete) {
      if (!typed.empty()) {
        typed.pop_back();
        console.screen.EraseBack();
      }
    } else if (key >= 32 && key <= 255 &&
               typed.size() < static_cast<std::size_t>(MaxAnswerLength)) {
      // Key 127 was caught above, so it cannot get here. Once 255 characters are held, further
      // keys are dropped without an echo, which keeps the screen and the text in step; Backspace
      // and Enter still work.
      typed.push_back(static_cast<char>(key));
      console.screen.PutChar(static_cast<std::uint8_t>(key));
    }
  }
}

void SayRedo(Console& console) {
  // After a stayOnLine question the cursor is still behind the typed text, and the message needs a
  // row of its own. Otherwise the line has already been ended, and a second line end would leave
  // an empty row.
  if (console.out.Column() != 1) console.out.LineEnd();
  console.out.Text(RedoMessage);
  console.out.LineEnd();
}

// Asks until `accept` takes the typed line.
template <typename Result>
Result AskUntilAccepted(Console& console, std::string_view prompt, bool stayOnLine,
                        const std::function<std::optional<Result>(std::string_view)>& accept) {
  for (;;) {
    console.out.Text(prompt);
    const std::string typed = TypeAnswer(console);
    if (!stayOnLine) console.out.LineEnd();
    if (std::optional<Result> result = accept(typed)) return *std::move(result);
    SayRedo(console);
  }
}

std::string_view TrimBlanksAndTabs(std::string_view text) {
  while (!text.empty() && IsBlankOrTab(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlankOrTab(text.back())) text.remove_suffix(1);
  return text;
}

// The whole answer is one number, or it is refused.
std::optional<double> ParseDecimal(std::string_view typed) {
  const std::string_view text = TrimBlanksAndTabs(typed);
  // Enter alone counts as 0 here; ReadPositiveNumber then refuses it through its own test for
  // values above 0.
  if (text.empty()) return 0.0;
  const ScannedNumber number = ScanNumber(text);
  // The scan may stop early: in "12,5" the number ends before the comma, its length falls short of
  // the text, and the answer is refused.
  if (!number.Found() || number.length != text.size()) return std::nullopt;
  const double value = NearestDouble(number);
  // Too large to hold: refused like any other answer that is not a number.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

// "A, B" in quotes gives A, B with its comma; without quotes it is refused. Tabs are dropped in
// front but not at the end, so a tab behind a closing quote counts as extra text and refuses the
// line.
std::optional<std::string> CleanAnswer(std::string_view typed) {
  std::string_view text = typed;
  while (!text.empty() && IsBlankOrTab(text.front())) text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (!text.empty() && text.front() == '"') {
    text.remove_prefix(1);
    const std::size_t close = text.find('"');
    // Without a closing quote the answer runs to the end of the line.
    if (close == std::string_view::npos) return std::string(text);
    if (close + 1 != text.size()) return std::nullopt;
    return std::string(text.substr(0, close));
  }
  // Quotes count only as the first character: A"B is returned as it stands, and a comma between
  // later quotes still refuses the line.
  if (text.find(',') != std::string_view::npos) return std::nullopt;
  return std::string(text);
}

std::string ReadLine(Console& console, std::string_view prompt, bool stayOnLine) {
  return AskUntilAccepted<std::string>(console, prompt, stayOnLine, CleanAnswer);
}

double ReadNumber(Console& console, std::string_view prompt) {
  return AskUntilAccepted<double>(console, prompt, false, ParseDecimal);
}

double ReadPositiveNumber(Console& console, std::string_view prompt) {
  return AskUntilAccepted<double>(console, prompt, false,
                                  [](std::string_view typed) -> std::optional<double> {
                                    const std::optional<double> value = ParseDecimal(typed);
                                    if (value && *value > 0) return value;
                                    return std::nullopt;
                                  });
}

// The empty test must come first, since front() on an empty view is undefined; plain Enter
// therefore means no.
bool IsYesAnswer(std::string_view answer) {
  return !answer.empty() && (answer.front() == 'Y' || answer.front() == 'y');
}

bool AskYesNo(Console& console, std::string_view prompt) {
  return IsYesAnswer(ReadLine(console, prompt));
}

void DrawScreenHeading(Console& console) {
  console.screen.Clear();
  console.screen.MoveCursor(1, HeadingColumn);
  console.out.Text(HeadingTitle);
  // The title's 23 characters fill columns 20 to 42, and the zone step then takes the date to
  // column 57.
  console.out.NextZone();
  console.out.Text(console.headingDate);
  console.out.LineEnd();
}

void PrintHeading(Console& console) {
  console.printOut.Text(HeadingTitle);
  console.printOut.NextZone();
  console.printOut.Text(console.headingDate);
  console.printOut.LineEnd();
}

void ShowQuitHint(Console& console) {
  console.screen.MoveCursor(HintRow, QuitHintColumn);
  console.out.Text("TYPE 'Q' TO QUIT.");
}

bool PollQuit(Console& console, bool printerEcho) {
  const std::optional<Key> key = console.keyboard.PollKey();
  if (!key || (*key != 'Q' && *key != 'q')) return false;
  if (printerEcho) console.printer.FormFeed();
  return true;
}

void WaitContinue(Console& console, int column) {
  console.screen.MoveCursor(HintRow, column);
  console.out.Text("HIT ANY KEY TO CONTINUE.");
  WaitKey(console);
}

void WaitKey(Console& console) {
  console.keyboard.WaitKey();
}

}  // namespace tide
