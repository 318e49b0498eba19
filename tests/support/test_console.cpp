/*
 * Feeds scripted keys to the console code and reads the screen back as text. WaitKey and
 * WaitLineKey consume one script through Next, while PollKey leaves the script alone and answers
 * from the scheduled poll numbers.
 */
#include "support/test_console.hpp"

namespace tide::testing {

std::optional<Key> ScriptedKeyboard::PollKey() {
  ++polls_;
  if (quitPolls_.count(polls_) != 0) return Key{'Q'};
  return std::nullopt;
}

Key ScriptedKeyboard::Next() {
  // Throws when the script runs out, so a test short of keys ends instead of hanging.
  if (next_ >= typed_.size()) throw InputEnded{};
  const auto c = static_cast<unsigned char>(typed_[next_++]);
  if (c == '\n' || c == '\r') return KeyEnter;
  return Key{c};
}

Key ScriptedKeyboard::WaitKey() {
  ++keyWaits_;
  return Next();
}

Key ScriptedKeyboard::WaitLineKey(bool /*firstKey*/) {
  return Next();
}

std::string TestConsole::Row(int row) const {
  std::string text;
  for (int column = 1; column <= ScreenColumns; ++column) {
    text.push_back(static_cast<char>(screen.CharAt(row, column)));
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string TestConsole::Rows() const {
  std::string all;
  for (int row = 1; row <= ScreenRows; ++row) {
    if (row > 1) all.push_back('\n');
    all += Row(row);
  }
  return all;
}

}  // namespace tide::testing
