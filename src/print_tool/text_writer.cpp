/*
 * Turns each line's cells into UTF-8 in a reused buffer and hands it to the stream in one write.
 * End flushes, since an error on buffered bytes may surface only then.
 */
#include "print_tool/text_writer.hpp"

#include <cerrno>

#include "print_tool/print_error.hpp"

namespace tide {

namespace {

void AppendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // Three bytes carry 4, 6 and 6 bits: U+2591 becomes E2 96 91.
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string LineText(const PrintLine& line) {
  std::string text;
  for (const PrintCell& cell : line.cells) AppendUtf8(text, cell.glyph);
  return text;
}

void TextWriter::Line(const PrintLine& line) {
  text_ = LineText(line);
  if (line.ending == LineEnding::LineFeed) text_ += '\n';
  if (line.ending == LineEnding::FormFeed) text_ += '\f';
  // Cleared first, because a short write need not set errno, and an older error would then be
  // reported as the cause.
  errno = 0;
  if (std::fwrite(text_.data(), 1, text_.size(), output_) != text_.size()) {
    FailedWrite(what_, errno);
  }
}

void TextWriter::End() {
  errno = 0;
  if (std::fflush(output_) != 0) FailedWrite(what_, errno);
}

}  // namespace tide
