/*
 * Finds lines in a file sorted by id without reading it whole: Block fetches fixed-size pieces on
 * demand and keeps them, NextLine and Text walk across those pieces, and the halving search is
 * built on both. Positions count from after a byte order mark, so start_ is added only where the
 * file itself is read. Counting line numbers reads the file directly and leaves the kept blocks
 * alone.
 */
#include "catalogue/file_lines.hpp"

#include <algorithm>
#include <cstring>

namespace tide {

FileLines::FileLines(const CatalogueFile& file, char separator)
    : file_(file), separator_(separator) {
  if (file.Read(0, 3) == "\xEF\xBB\xBF") start_ = 3;
  size_ = file.Size() - start_;
}

// The index must lie inside the text, or the subtraction below wraps; callers test their position
// against size_ first. The returned view stays good while the object lives, since map entries do
// not move and none is erased.
std::string_view FileLines::Block(std::size_t index) {
  auto found = blocks_.find(index);
  if (found == blocks_.end()) {
    Bytes bytes{std::unique_ptr<char[]>(new char[BlockSize]), 0};
    bytes.size = file_.ReadInto(start_ + index * BlockSize, bytes.data.get(),
                                std::min(BlockSize, size_ - index * BlockSize));
    found = blocks_.emplace(index, std::move(bytes)).first;
  }
  return {found->second.data.get(), found->second.size};
}

std::size_t FileLines::NextLine(std::size_t at) {
  while (at < size_) {
    const std::string_view block = Block(at / BlockSize);
    const std::size_t offset = at % BlockSize;
    const void* lineFeed = std::memchr(block.data() + offset, '\n', block.size() - offset);
    if (lineFeed != nullptr) {
      // With 4096-byte blocks, position 5000 is offset 904 of block 1; a line feed at byte 1000 of
      // that block gives 4096 + 1000 + 1 = 5097.
      return at - offset +
             static_cast<std::size_t>(static_cast<const char*>(lineFeed) - block.data()) + 1;
    }
    at += block.size() - offset;
  }
  return size_;
}

std::string FileLines::Text(std::size_t from, std::size_t to) {
  std::string text;
  to = std::min(to, size_);
  while (from < to) {
    const std::string_view block = Block(from / BlockSize);
    const std::size_t offset = from % BlockSize;
    const std::size_t take = std::min(block.size() - offset, to - from);
    text.append(block.substr(offset, take));
    from += take;
  }
  return text;
}

std::string FileLines::LineFrom(std::size_t at) {
  std::string line = Text(at, NextLine(at));
  if (line.ends_with('\n')) line.pop_back();
  return line;
}

int FileLines::LineNumberAt(std::size_t at) {
  // Read in large pieces, not kept: only the count is wanted.
  constexpr std::size_t Piece = 1 << 16;
  int line = 1;
  for (std::size_t from = 0; from < at; from += Piece) {
    const std::string piece = file_.Read(start_ + from, std::min(Piece, at - from));
    line += static_cast<int>(std::count(piece.begin(), piece.end(), '\n'));
  }
  return line;
}

std::optional<std::string> FileLines::IdAt(std::size_t at) {
  // Past the last line the id is empty, which differs from the missing result that a quoted id
  // gives.
  if (at >= size_) return std::string();
  std::string line = LineFrom(at);
  if (line.starts_with('"')) return std::nullopt;
  const char ends[] = {separator_, '\r', '\0'};
  line.resize(std::min(line.find_first_of(ends), line.size()));
  return line;
}

bool FileLines::BlankAt(std::size_t at) {
  const std::string line = LineFrom(at);
  return line.find_first_not_of('\r') == std::string::npos;
}

// Lines before lo have smaller ids, and those from hi on do not. This needs the file sorted in
// plain byte order, as the key comparison is.
std::optional<std::size_t> FileLines::FirstLineNotBefore(std::size_t body, std::string_view id) {
  std::size_t lo = body, hi = size_;
  // Each probe's line is copied once, and its blankness, quotes and id read
  // from the copy.
  std::string text;
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    // Starting from mid - 1 keeps mid itself when a line starts there. If no line starts between
    // mid and hi, the line at lo is probed, so each round still shrinks the range.
    std::size_t line = mid == lo ? lo : NextLine(mid - 1);
    if (line >= hi) line = lo;
    // A blank line has no id, and a whole read passes over it: the probe is
    // the next line that has one.
    std::size_t probe = line;
    for (; probe < hi; probe = NextLine(probe)) {
      text = LineFrom(probe);
      if (text.find_first_not_of('\r') != std::string::npos) break;
    }
    if (probe >= hi) {
      // Only blank lines lie between here and hi, so they can be cut off without deciding anything
      // about the id.
      hi = line;
      continue;
    }
    if (text.starts_with('"') || OpensQuote(text)) return std::nullopt;
    const char ends[] = {separator_, '\r', '\0'};
    const std::string_view key = std::string_view(text).substr(0, text.find_first_of(ends));
    if (key < id) {
      lo = NextLine(probe);
    } else {
      // The bound goes to the line first reached, not to the probe after its blank lines; the
      // closing loop steps over those blanks.
      hi = line;
    }
  }
  while (lo < size_ && BlankAt(lo)) lo = NextLine(lo);
  return lo;
}

}  // namespace tide
