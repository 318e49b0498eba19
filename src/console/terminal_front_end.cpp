#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/cp437.hpp"
#include "console/front_end.hpp"
#include "console/screen_painter.hpp"
#include "console/screen_text.hpp"
#include "console/terminal_signals.hpp"

namespace tide {

namespace {

constexpr char kEnlargeRequest[] = "PLEASE ENLARGE THE WINDOW TO 80 X 25";
// While output runs the picture follows at most this often.
constexpr auto kRefreshInterval = std::chrono::milliseconds(16);
// A terminal that keeps failing to deliver keys has gone away.
constexpr int kReadFailuresBeforeEnd = 100;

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

// The cells of the 80 x 25 screen in the curses window, placed at an offset
// inside a larger terminal.
class CursesCanvas : public CellCanvas {
 public:
  CursesCanvas(bool unicode, attr_t attributes, short pair)
      : unicode_(unicode), attributes_(attributes), pair_(pair) {}

  void SetOrigin(int top, int left) {
    top_ = top;
    left_ = left;
  }
  int Top() const { return top_; }
  int Left() const { return left_; }

  void PutRun(int row, int column, std::span<const std::uint8_t> codes) override {
    if (unicode_) {
      PutWide(row, column, codes);
    } else {
      PutNarrow(row, column, codes);
    }
  }

 private:
  void PutWide(int row, int column, std::span<const std::uint8_t> codes) {
    wide_.resize(codes.size() + 1);
    for (std::size_t i = 0; i < codes.size(); ++i) {
      const wchar_t text[2] = {static_cast<wchar_t>(GlyphOf(codes[i]).unicode), L'\0'};
      setcchar(&wide_[i], text, attributes_, pair_, nullptr);
    }
    const wchar_t end[1] = {L'\0'};
    setcchar(&wide_[codes.size()], end, attributes_, pair_, nullptr);
    mvwadd_wchnstr(stdscr, top_ + row - 1, left_ + column - 1, wide_.data(),
                   static_cast<int>(codes.size()));
  }

  // Without Unicode, box and block characters go through the terminal's line
  // drawing set, the rest through plain ASCII stand-ins.
  void PutNarrow(int row, int column, std::span<const std::uint8_t> codes) {
    narrow_.resize(codes.size() + 1);
    const chtype look = attributes_ | static_cast<chtype>(COLOR_PAIR(pair_));
    for (std::size_t i = 0; i < codes.size(); ++i) {
      const Cp437Glyph& glyph = GlyphOf(codes[i]);
      const chtype shape = glyph.lineDrawing != 0
                               ? NCURSES_ACS(glyph.lineDrawing)
                               : static_cast<chtype>(static_cast<unsigned char>(glyph.ascii));
      narrow_[i] = shape | look;
    }
    narrow_[codes.size()] = 0;
    mvwaddchnstr(stdscr, top_ + row - 1, left_ + column - 1, narrow_.data(),
                 static_cast<int>(codes.size()));
  }

  bool unicode_;
  attr_t attributes_;
  short pair_;
  int top_ = 0;
  int left_ = 0;
  std::vector<cchar_t> wide_;
  std::vector<chtype> narrow_;
};

// The program on a real terminal through ncursesw: the screen model drawn in
// yellow on blue, only changed cells sent, keys read from a window that is
// never written to, so that polling never forces a redraw.
class TerminalFrontEnd : public FrontEnd {
 public:
  explicit TerminalFrontEnd(const Screen& screen) : screen_(screen) {
    InstallTerminalSignalHandlers();
    std::setlocale(LC_ALL, "");
    // The user's locale is for the terminal's characters only: numbers are
    // read and written with a decimal point whatever the locale says.
    std::setlocale(LC_NUMERIC, "C");
    unicode_ = LocaleIsUtf8();
    terminal_ = newterm(nullptr, stdout, stdin);
    if (terminal_ == nullptr) {
      RemoveTerminalSignalHandlers();
      const char* type = std::getenv("TERM");
      throw std::runtime_error(std::string("cannot drive a terminal of type ") +
                               (type != nullptr ? type : "(TERM not set)"));
    }
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    set_escdelay(25);
    SetUpColours();
    input_ = newwin(1, 1, 0, 0);
    keypad(input_, TRUE);
    wbkgd(input_, static_cast<chtype>(' ') | look_);
    untouchwin(input_);
    SetTerminalResetSequence(ResetSequence());
    canvas_ = std::make_unique<CursesCanvas>(unicode_, attributes_, pair_);
    RedrawAll();
  }

  ~TerminalFrontEnd() override { Finish(EndKind::Normal); }

  std::optional<Key> PollKey() override {
    if (screen_.Version() != drawnVersion_ &&
        std::chrono::steady_clock::now() - lastDraw_ >= kRefreshInterval) {
      Draw();
    }
    return ReadKey(false);
  }

  Key WaitKey() override {
    Draw();
    return *ReadKey(true);
  }

  Key WaitLineKey(bool /*firstKey*/) override {
    Draw();
    return *ReadKey(true);
  }

  void Finish(EndKind kind) override {
    if (finished_) return;
    finished_ = true;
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

  static std::string ResetSequence() {
    // CAN first: a signal can come in the middle of an escape sequence.
    std::string bytes = "\x18";
    for (const char* name : {"sgr0", "op", "cnorm", "rmkx", "rmcup"}) {
      bytes += TerminalCapability(name);
    }
    return bytes;
  }

  // Everything again from the model: the border, and the screen or the
  // request to enlarge the terminal.
  void RedrawAll() {
    int height = 0;
    int width = 0;
    getmaxyx(stdscr, height, width);
    tooSmall_ = height < ScreenRows || width < ScreenColumns;
    erase();
    if (tooSmall_) {
      mvaddnstr(0, 0, kEnlargeRequest, width);
      curs_set(0);
    } else {
      canvas_->SetOrigin((height - ScreenRows) / 2, (width - ScreenColumns) / 2);
      painter_.Invalidate();
      curs_set(1);
    }
    untouchwin(input_);
    Draw();
  }

  void Draw() {
    if (!tooSmall_) {
      painter_.Paint(CellsOf(screen_), *canvas_);
      move(canvas_->Top() + screen_.CursorRow() - 1, canvas_->Left() + screen_.CursorColumn() - 1);
    }
    wnoutrefresh(stdscr);
    doupdate();
    drawnVersion_ = screen_.Version();
    lastDraw_ = std::chrono::steady_clock::now();
  }

  // The next key; waiting for one when wait is set, else none when none is
  // typed. A resize is never a key: it redraws the screen.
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
      if (kind == KEY_CODE_YES && typed == KEY_RESIZE) {
        RedrawAll();
        continue;
      }
      if (tooSmall_) continue;
      if (const std::optional<Key> key = KeyOf(kind, typed)) return key;
    }
  }

  static std::optional<Key> KeyOf(int kind, wint_t typed) {
    if (kind == KEY_CODE_YES) {
      if (typed == KEY_ENTER) return KeyEnter;
      if (typed == KEY_BACKSPACE) return KeyBackspace;
      return KeyFunction;
    }
    if (typed == '\r' || typed == '\n') return KeyEnter;
    if (typed == 8 || typed == 127) return KeyBackspace;
    if (typed == '\t') return Key{'\t'};
    if (typed < 32) return KeyFunction;
    if (const auto code = UnicodeToCp437(static_cast<char32_t>(typed))) return Key{*code};
    return std::nullopt;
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

  const Screen& screen_;
  bool unicode_ = false;
  attr_t attributes_ = A_NORMAL;
  short pair_ = 0;
  chtype look_ = A_NORMAL;
  SCREEN* terminal_ = nullptr;
  WINDOW* input_ = nullptr;
  std::unique_ptr<CursesCanvas> canvas_;
  ScreenPainter painter_;
  bool tooSmall_ = false;
  bool finished_ = false;
  std::uint64_t drawnVersion_ = 0;
  std::chrono::steady_clock::time_point lastDraw_{};
};

}  // namespace

std::unique_ptr<FrontEnd> MakeTerminalFrontEnd(const Screen& screen) {
  return std::make_unique<TerminalFrontEnd>(screen);
}

}  // namespace tide
