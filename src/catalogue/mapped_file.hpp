#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tide {

// A regular file's bytes mapped into memory, read-only, for as long as the
// object lives: the catalogue is megabytes, read once from front to back,
// and a copy on the heap costs a page fault per page twice over.
// Whether a mapping reads the whole file in at once (to be read through) or
// page by page as touched (to be looked up in by halving).
enum class MappedPages { All, Touched };

class MappedFile {
 public:
  // Nothing for a name that is not a readable regular file; never waits on a
  // FIFO or device of that name.
  static std::optional<MappedFile> Open(const std::string& fileName,
                                        MappedPages pages = MappedPages::All);

  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&&) = delete;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  std::string_view Bytes() const { return {data_, size_}; }

 private:
  MappedFile(const char* data, std::size_t size) : data_(data), size_(size) {}

  const char* data_;
  std::size_t size_;
};

}  // namespace tide
