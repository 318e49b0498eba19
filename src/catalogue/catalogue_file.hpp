#pragma once

#include <sys/stat.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <thread>

#include "catalogue/catalogue_error.hpp"

namespace tide {

// A catalogue file that changed while it was read: its bytes are not one
// version of it.
struct CatalogueFileChanged : CatalogueError {
  explicit CatalogueFileChanged(const std::string& fileName)
      : CatalogueError(fileName, 0, "changed while it was read; try again") {}
};

// One of the catalogue's files, read by position and never mapped: a file
// rewritten in place under a mapping (as cp rewrites one) kills its reader
// with SIGBUS, while a read gives bytes or a short count. What is read is
// checked against the size and the times the file had when it was opened, so
// that the bytes are those of one version of it.
class CatalogueFile {
 public:
  // Nothing when no file has this name (an optional file that a folder
  // lacks). Throws CatalogueError for a name that is there but is no
  // readable regular file (a FIFO, a folder, a file it may not read): such
  // a file is damaged, not missing. Never waits on a FIFO.
  static std::optional<CatalogueFile> Open(const std::string& fileName);

  CatalogueFile(CatalogueFile&& other) noexcept;
  CatalogueFile& operator=(CatalogueFile&&) = delete;
  CatalogueFile(const CatalogueFile&) = delete;
  CatalogueFile& operator=(const CatalogueFile&) = delete;
  ~CatalogueFile();

  const std::string& Name() const { return name_; }
  std::size_t Size() const { return static_cast<std::size_t>(seen_.st_size); }

  // The bytes from offset, at most length of them and none past the size the
  // file had when it was opened. Throws CatalogueFileChanged when the file
  // has fewer bytes now.
  std::string Read(std::size_t offset, std::size_t length) const;

  // The same into `into`, which has room for length bytes; the count read.
  std::size_t ReadInto(std::size_t offset, char* into, std::size_t length) const;

  // The whole file, checked to be one version of it.
  std::string ReadAll() const;

  // Throws CatalogueFileChanged unless the file still has the size and the
  // modification and change times it had when it was opened.
  void CheckUnchanged() const;

 private:
  CatalogueFile(int descriptor, const struct stat& seen, std::string name)
      : descriptor_(descriptor), seen_(seen), name_(std::move(name)) {}

  int descriptor_;
  struct stat seen_;
  std::string name_;
};

// The result of read(), a reading of the catalogue's files that opens them
// itself, taken again when a file changed while it was read (as while a
// catalogue is copied over another). After a few tries the change is
// reported: a file that keeps changing is refused, never half read.
template <typename Read>
auto ReadUnchanged(Read read) {
  constexpr int Tries = 4;
  for (int attempt = 1;; ++attempt) {
    try {
      return read();
    } catch (const CatalogueFileChanged&) {
      if (attempt == Tries) throw;
      std::this_thread::sleep_for(std::chrono::milliseconds(20 * attempt));
    }
  }
}

}  // namespace tide
