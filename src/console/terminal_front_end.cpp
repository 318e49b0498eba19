#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "console/curses_canvas.hpp"
#include "console/front_end.hpp"
#include "console/screen_history.hpp"
#include "console/screen_painter.hpp"
#include "console/screen_text.hpp"
#include "console/terminal_check.hpp"
#include "console/terminal_input.hpp"
#include "console/terminal_signals.hpp"
#include "console/terminal_view.hpp"

namespace tide {

namespace {

// The size that works: the screen's 80 columns and the fewest rows a view has.
constexpr char kEnlargeRequest[] = "PLEASE ENLARGE THE WINDOW TO AT LEAST 80 X 12";
static_assert(FewestViewRows == 12, "the enlarge request names the fewest rows");
// While output runs the picture follows at most this often.
constexpr auto kRefreshInterval = std::chrono::milliseconds(16);
// Keys typed while the program waits for the printer, kept for later.
constexpr std::size_t kMaxKeptKeys = 256;
// A terminal that keeps failing to deliver keys has gone away.
constexpr int kReadFailuresBeforeEnd = 100;
// Curses turns mouse reporting off when it ends; a signal handler cannot
// ask it to, so these go with the reset sequence.
constexpr char kMouseReportingOff[] = "\x1b[?1006l\x1b[?1000l";

bool LocaleIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

bool ColourWanted() {
  const char* noColour = std::getenv("NO_COLOR");
  return noColour == nullptr || noColour[0] == '\0';
}

std::string TerminalCapability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

// The program on a real terminal through ncursesw: the screen model drawn in
// yellow on blue, only changed cells sent, keys read from a window that is
// never written to, so that polling never forces a redraw. A terminal of
// fewer than 25 rows shows the rows around the cursor; at key waits and line
// input the user can scroll back through the rows that left the screen.
class TerminalFrontEnd : public FrontEnd {
 public:
  explicit TerminalFrontEnd(Screen& screen) : screen_(screen), view_(screen, history_) {
    std::setlocale(LC_ALL, "");
    // The user's locale is for the terminal's characters only: numbers are
    // read and written with a decimal point whatever the locale says.
    std::setlocale(LC_NUMERIC, "C");
    CheckTerminalType();
    InstallTerminalSignalHandlers();
    unicode_ = LocaleIsUtf8();
    terminal_ = newterm(nullptr, stdout, stdin);
    if (terminal_ == nullptr) {
      RemoveTerminalSignalHandlers();
      throw TerminalRefused("cannot start the terminal (TERM=" + TermSetting() + ")");
    }
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    idlok(stdscr, TRUE);
    set_escdelay(25);
    SetUpColours();
    input_ = newwin(1, 1, 0, 0);
    keypad(input_, TRUE);
    wbkgd(input_, static_cast<chtype>(' ') | look_);
    untouchwin(input_);
    const bool mouse = EnableWheel();
    SetTerminalResetSequence(ResetSequence(mouse));
    canvas_ = std::make_unique<CursesCanvas>(unicode_, attributes_, pair_);
    screen_.WatchLeavingRows(&history_);
    RedrawAll();
  }

  ~TerminalFrontEnd() override { Finish(EndKind::Normal); }

  std::optional<Key> PollKey() override {
    if (screen_.Version() != drawnVersion_ &&
        std::chrono::steady_clock::now() - lastDraw_ >= kRefreshInterval) {
      Draw();
    }
    if (const std::optional<Key> kept = TakeKept()) return kept;
    return ReadKey(false);
  }

  Key WaitKey() override {
    Draw();
    if (const std::optional<Key> kept = TakeKept()) return *kept;
    return *ReadKey(true);
  }

  Key WaitLineKey(bool /*firstKey*/) override {
    Draw();
    if (const std::optional<Key> kept = TakeKept()) return *kept;
    return *ReadKey(true);
  }

  bool QuitTypedWhileWaiting() override {
    if (screen_.Version() != drawnVersion_ &&
        std::chrono::steady_clock::now() - lastDraw_ >= kRefreshInterval) {
      Draw();
    }
    while (const std::optional<Key> key = ReadKey(false)) {
      if (kept_.size() < kMaxKeptKeys) kept_.push_back(*key);
    }
    return std::any_of(kept_.begin(), kept_.end(),
                       [](Key key) { return key == 'Q' || key == 'q'; });
  }

  bool WatchedWhileWaiting() const override { return true; }

  void BeginCase() override {
    history_.Forget();
    view_.ReturnToLive();
  }

  void Finish(EndKind kind) override {
    if (finished_) return;
    finished_ = true;
    screen_.WatchLeavingRows(nullptr);
    delwin(input_);
    endwin();
    delscreen(terminal_);
    RemoveTerminalSignalHandlers();
    if (kind == EndKind::Fatal) PrintLastScreen();
  }

 private:
  void SetUpColours() {
    if (!has_colors() || !ColourWanted()) return;
    start_color();
    const bool sixteen = COLORS >= 16;
    init_pair(1, static_cast<short>(sixteen ? COLOR_YELLOW + 8 : COLOR_YELLOW), COLOR_BLUE);
    pair_ = 1;
    attributes_ = sixteen ? A_NORMAL : A_BOLD;
    look_ = attributes_ | static_cast<chtype>(COLOR_PAIR(1));
    bkgdset(static_cast<chtype>(' ') | look_);
  }

  // The wheel scrolls back through the history; clicks are not asked for.
  static bool EnableWheel() {
    mmask_t wanted = BUTTON4_PRESSED;
#ifdef BUTTON5_PRESSED
    wanted |= BUTTON5_PRESSED;
#endif
    mouseinterval(0);
    return mousemask(wanted, nullptr) != 0;
  }

  static std::string ResetSequence(bool mouse) {
    // CAN first: a signal can come in the middle of an escape sequence.
    std::string bytes = "\x18";
    if (mouse) bytes += kMouseReportingOff;
    for (const char* name : {"sgr0", "op", "cnorm", "rmkx", "rmcup"}) {
      bytes += TerminalCapability(name);
    }
    return bytes;
  }

  // Everything again from the model: the border, and the view or the request
  // to enlarge the terminal.
  void RedrawAll() {
    int height = 0;
    int width = 0;
    getmaxyx(stdscr, height, width);
    viewRows_ = ViewRowCount(height, width);
    erase();
    if (viewRows_ == 0) {
      mvaddnstr(0, 0, kEnlargeRequest, width);
    } else {
      canvas_->SetOrigin((height - viewRows_) / 2, (width - ScreenColumns) / 2);
      view_.ScrollBy(0, viewRows_);  // keeps a scrolled view within the strip
      painter_.Invalidate();
    }
    untouchwin(input_);
    Draw();
  }

  void Draw() {
    if (viewRows_ > 0) PaintView();
    ShowCursor(viewRows_ > 0 && !view_.ScrolledBack());
    wnoutrefresh(stdscr);
    doupdate();
    drawnVersion_ = screen_.Version();
    lastDraw_ = std::chrono::steady_clock::now();
  }

  // When the view has moved over the strip, the terminal moves what it shows
  // and only the uncovered rows are sent; a row that held the reverse marker
  // goes again whole.
  void PaintView() {
    const int top = LiveTopRow(screen_.CursorRow(), viewRows_);
    const int above = view_.RowsAboveLive();
    const int moved = (top - drawnTop_) - (above - drawnAbove_);
    if (moved != 0) {
      painter_.Scroll(moved, *canvas_);
      if (drawnAbove_ > 0) painter_.InvalidateRow(1 - moved);
    }
    if ((drawnAbove_ > 0) != view_.ScrolledBack()) painter_.InvalidateRow(1);
    drawnTop_ = top;
    drawnAbove_ = above;
    view_.Compose(viewRows_, rows_);
    painter_.Paint(rows_, *canvas_);
    if (view_.ScrolledBack()) canvas_->Highlight(1);
    const int cursorRow = view_.CursorViewRow(viewRows_);
    if (cursorRow > 0) {
      move(canvas_->Top() + cursorRow - 1, canvas_->Left() + screen_.CursorColumn() - 1);
    }
  }

  void ShowCursor(bool shown) {
    if (shown == cursorShown_) return;
    curs_set(shown ? 1 : 0);
    cursorShown_ = shown;
  }

  // The next key; waiting for one when wait is set, else none when none is
  // typed. A resize is never a key: it redraws the screen. While waiting,
  // the scroll keys move the view, and any other key brings back the live
  // screen before it counts.
  std::optional<Key> ReadKey(bool wait) {
    wtimeout(input_, wait ? -1 : 0);
    int failures = 0;
    for (;;) {
      wint_t typed = 0;
      const int kind = wget_wch(input_, &typed);
      if (kind == ERR) {
        if (!wait) return std::nullopt;
        if (++failures >= kReadFailuresBeforeEnd) throw InputEnded{};
        continue;
      }
      failures = 0;
      const TerminalInput input = TranslateInput(kind, typed, std::max(1, viewRows_ - 2));
      if (input.resized) {
        RedrawAll();
      } else if (input.scrollBack != 0) {
        if (wait) ScrollView(input.scrollBack);
      } else if (input.key) {
        ReturnToLive();
        return input.key;
      }
    }
  }

  std::optional<Key> TakeKept() {
    if (kept_.empty()) return std::nullopt;
    const Key key = kept_.front();
    kept_.pop_front();
    return key;
  }

  void ScrollView(int rows) {
    if (viewRows_ == 0) return;
    view_.ScrollBy(rows, viewRows_);
    Draw();
  }

  void ReturnToLive() {
    if (!view_.ScrolledBack()) return;
    view_.ReturnToLive();
    Draw();
  }

  // After a fatal failure the screen down to the cursor stays on the normal
  // terminal, the "ERROR #" line last.
  void PrintLastScreen() const {
    std::vector<std::string> rows;
    for (int row = 1; row <= screen_.CursorRow(); ++row) {
      const int cellCount = row == screen_.CursorRow() ? screen_.CursorColumn() - 1 : ScreenColumns;
      rows.push_back(ScreenRowText(screen_, row, cellCount,
                                   unicode_ ? RowEncoding::Utf8 : RowEncoding::Ascii));
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    for (const std::string& text : rows) std::printf("%s\n", text.c_str());
    std::fflush(stdout);
  }

  Screen& screen_;
  ScreenHistory history_;
  TerminalView view_;
  bool unicode_ = false;
  attr_t attributes_ = A_NORMAL;
  short pair_ = 0;
  chtype look_ = A_NORMAL;
  SCREEN* terminal_ = nullptr;
  WINDOW* input_ = nullptr;
  std::unique_ptr<CursesCanvas> canvas_;
  ScreenPainter painter_;
  std::vector<ScreenRow> rows_;
  int viewRows_ = 0;  // 0: the terminal is too small and shows the request
  int drawnTop_ = 1;
  int drawnAbove_ = 0;  // the drawn view's RowsAboveLive
  bool cursorShown_ = true;
  bool finished_ = false;
  std::uint64_t drawnVersion_ = 0;
  std::chrono::steady_clock::time_point lastDraw_{};
  std::deque<Key> kept_;  // typed while the program waited for the printer
};

}  // namespace

std::unique_ptr<FrontEnd> MakeTerminalFrontEnd(Screen& screen) {
  return std::make_unique<TerminalFrontEnd>(screen);
}

}  // namespace tide
