#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/catalogue_file.hpp"

namespace tide {

// The lines of a catalogue file, read by position a block at a time (each
// block once), for a look-up that reads a few lines of a file sorted by id
// by halving it. Positions are byte offsets into the file, after a byte
// order mark; a line ends at its LF.
class FileLines {
 public:
  // separator: what ends a line's first field (its id).
  explicit FileLines(const CatalogueFile& file, char separator = ',');

  const std::string& Name() const { return file_.Name(); }
  std::size_t Size() const { return size_; }

  // The start of the line after the one that holds `at`; Size() at the end.
  std::size_t NextLine(std::size_t at);

  // The text from `at` to the line end, without the LF.
  std::string LineFrom(std::size_t at);

  // The bytes from `from` up to `to`.
  std::string Text(std::size_t from, std::size_t to);

  // The line that `at` is on, counted from 1 (the byte order mark's line).
  int LineNumberAt(std::size_t at);

  // The id at the start of the line at `at`: up to the first separator or
  // line end. Nothing for a quoted one, which halving cannot compare.
  std::optional<std::string> IdAt(std::size_t at);

  // Whether a line leaves a quoted field open: its record goes on to the
  // next line, and halving cannot read the lines of such a file as rows.
  static bool OpensQuote(std::string_view line) {
    return std::count(line.begin(), line.end(), '"') % 2 == 1;
  }

  // Whether the line at `at` is blank (nothing but a CR).
  bool BlankAt(std::size_t at);

  // The first line from `body` on whose id is not before `id`, by halving
  // (the bounds are always line starts), blank lines passed over; nothing
  // for a quoted id on the way.
  std::optional<std::size_t> FirstLineNotBefore(std::size_t body, std::string_view id);

 private:
  static constexpr std::size_t BlockSize = 4096;
  // A block's bytes, read as they are (a block is not cleared first).
  struct Bytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
  };
  std::string_view Block(std::size_t index);

  const CatalogueFile& file_;
  char separator_;
  std::size_t start_ = 0;  // after a byte order mark
  std::size_t size_ = 0;   // of the text after it
  std::map<std::size_t, Bytes> blocks_;
};

}  // namespace tide
