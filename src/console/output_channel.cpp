#include "console/output_channel.hpp"

#include <algorithm>
#include <string>

#include "console/number_format.hpp"

namespace tide {
namespace {

constexpr int ZoneWidth = 14;
constexpr int LastZoneStart = 57;

// The blanks of a zone move or a tab: part of the move, never an item of their own.
void PutBlanks(OutputDevice& device, int count) {
  for (int i = 0; i < count; ++i) device.PutChar(' ');
}

}  // namespace

void OutputChannel::Text(std::string_view text) {
  const int rest = LineWidth - device_.Column() + 1;
  if (static_cast<int>(text.size()) > rest && device_.Column() != 1) device_.LineEnd();
  for (const char c : text) device_.PutChar(static_cast<std::uint8_t>(c));
}

void OutputChannel::Number(double value) {
  Text(FormatFree(value));
}

void OutputChannel::Picture(std::string_view picture, double value) {
  Text(FormatPicture(picture, value));
}

void OutputChannel::PictureText(std::string_view picture, std::string_view text) {
  Text(FormatPictureText(picture, text));
}

// From the last zone on fewer than 14 columns would remain after a move, so
// the line ends instead.
void OutputChannel::NextZone() {
  const int column = device_.Column();
  if (column >= LastZoneStart) {
    device_.LineEnd();
    return;
  }
  const int next = ((column - 1) / ZoneWidth + 1) * ZoneWidth + 1;
  PutBlanks(device_, next - column);
}

void OutputChannel::Tab(int column) {
  const int target = std::clamp(column, 1, LineWidth);
  if (device_.Column() > target) device_.LineEnd();
  PutBlanks(device_, target - device_.Column());
}

// A count of blanks is an item like a text: when it does not fit in the rest of
// the line it starts on a new one.
void OutputChannel::Blanks(int count) {
  Text(std::string(static_cast<std::size_t>(std::max(count, 0)), ' '));
}

void OutputChannel::LineEnd() {
  device_.LineEnd();
}

}  // namespace tide
