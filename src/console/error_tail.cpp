/*
 * Keeps the last 4096 bytes added and picks from them the last line that is not blank, shortened
 * to 200 bytes. Pieces may be cut anywhere, since lines are split only when LastLine searches back
 * from the end.
 */
#include "console/error_tail.hpp"

#include <algorithm>

namespace tide {
namespace {

// Enough for the last lines of any message; a flood is cut from the front.
constexpr std::size_t HeldBytes = 4096;
constexpr std::size_t LineBytes = 200;

bool IsBlankLine(std::string_view line) {
  return std::all_of(line.begin(), line.end(),
                     [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

}  // namespace

void ErrorTail::Add(std::string_view bytes) {
  held_.append(bytes);
  if (held_.size() > HeldBytes) held_.erase(0, held_.size() - HeldBytes);
}

std::string ErrorTail::LastLine() const {
  std::string_view rest = held_;
  while (!rest.empty()) {
    // With "a\nb\n" the first pass finds an empty line, and the second returns "b".
    const std::size_t start = rest.find_last_of('\n', rest.size() - 1);
    const std::string_view line = start == std::string_view::npos ? rest : rest.substr(start + 1);
    if (!IsBlankLine(line)) {
      std::string text(line.substr(0, LineBytes));
      for (char& c : text) {
        // The cast keeps bytes from 128 up from comparing as negative and being blanked.
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
      }
      while (!text.empty() && text.back() == ' ') text.pop_back();
      return text;
    }
    if (start == std::string_view::npos) break;
    rest = rest.substr(0, start);
  }
  return {};
}

}  // namespace tide
