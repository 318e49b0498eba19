/*
 * Repeats each output call on console_.out and, when echo_ is set, on console_.printOut. The
 * printer gets the original arguments, not the screen's finished text, because zones and tabs
 * depend on each device's own column. The screen comes first, so an item is already shown there if
 * the printer call throws.
 */
#include "console/echo_output.hpp"

#include "console/printer_text.hpp"

namespace tide {

void EchoOutput::Text(std::string_view text) {
  console_.out.Text(text);
  if (echo_) console_.printOut.Text(text);
}

// Only the paper copy is filtered. Text hands its bytes to the printer output unfiltered, so text
// read from a file belongs here.
void EchoOutput::FileText(std::string_view text) {
  console_.out.Text(text);
  if (echo_) console_.printOut.Text(PrinterText(text));
}

void EchoOutput::Number(double value) {
  console_.out.Number(value);
  if (echo_) console_.printOut.Number(value);
}

void EchoOutput::Picture(std::string_view picture, double value) {
  console_.out.Picture(picture, value);
  if (echo_) console_.printOut.Picture(picture, value);
}

void EchoOutput::PictureText(std::string_view picture, std::string_view text) {
  console_.out.PictureText(picture, text);
  if (echo_) console_.printOut.PictureText(picture, text);
}

void EchoOutput::NextZone() {
  console_.out.NextZone();
  if (echo_) console_.printOut.NextZone();
}

void EchoOutput::Tab(int column) {
  console_.out.Tab(column);
  if (echo_) console_.printOut.Tab(column);
}

void EchoOutput::Blanks(int count) {
  console_.out.Blanks(count);
  if (echo_) console_.printOut.Blanks(count);
}

void EchoOutput::LineEnd() {
  console_.out.LineEnd();
  if (echo_) console_.printOut.LineEnd();
}

}  // namespace tide
