/*
 * Opens a catalogue file once and reads it by position, holding each read to the size and times
 * fstat gave at the open. Open makes the object, which owns the descriptor until it is destroyed
 * or moved from. Reads are clipped to the recorded size, so a short count means that the file
 * shrank. Only ReadAll compares the times as well; after reading in pieces with Read or ReadInto,
 * CheckUnchanged must be called to know that the pieces belong together.
 */
#include "catalogue/catalogue_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tide {

namespace {

bool SameTime(const struct timespec& a, const struct timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// pread until length bytes or the end of the file; -1 for an error.
long ReadAt(int descriptor, char* into, std::size_t length, std::size_t offset) {
  std::size_t done = 0;
  while (done < length) {
    // One pread may give fewer bytes than asked, so each turn asks for the rest at the advanced
    // offset.
    const ssize_t got =
        ::pread(descriptor, into + done, length - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<long>(done);
}

}  // namespace

std::optional<CatalogueFile> CatalogueFile::Open(const std::string& fileName) {
  // Without blocking: a FIFO of that name would otherwise hold the open until
  // a writer comes.
  const int descriptor = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) {
    // Only a missing name is "nothing"; a refused permission, for one, throws.
    if (errno == ENOENT) return std::nullopt;
    throw CatalogueError(fileName, 0, std::string("cannot be read (") + std::strerror(errno) + ")");
  }
  // Opening a folder read-only succeeds, so the type has to be checked on the descriptor.
  struct stat seen {};
  if (::fstat(descriptor, &seen) != 0 || !S_ISREG(seen.st_mode)) {
    ::close(descriptor);
    throw CatalogueError(fileName, 0, "is not a regular file");
  }
  return CatalogueFile(descriptor, seen, fileName);
}

CatalogueFile::CatalogueFile(CatalogueFile&& other) noexcept
    : descriptor_(other.descriptor_), seen_(other.seen_), name_(std::move(other.name_)) {
  // The moved-from object's destructor would otherwise close the descriptor now held here.
  other.descriptor_ = -1;
}

CatalogueFile::~CatalogueFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

std::string CatalogueFile::Read(std::size_t offset, std::size_t length) const {
  // Also keeps the unsigned subtraction below from wrapping. With size 100, offset 90 and length
  // 20, 10 bytes are read.
  if (offset >= Size()) return {};
  length = std::min(length, Size() - offset);
  std::string bytes(length, '\0');
  const long got = ReadAt(descriptor_, bytes.data(), length, offset);
  if (got < 0)
    throw CatalogueError(name_, 0, std::string("cannot be read (") + std::strerror(errno) + ")");
  if (static_cast<std::size_t>(got) != length) throw CatalogueFileChanged(name_);
  return bytes;
}

std::size_t CatalogueFile::ReadInto(std::size_t offset, char* into, std::size_t length) const {
  if (offset >= Size()) return 0;
  length = std::min(length, Size() - offset);
  const long got = ReadAt(descriptor_, into, length, offset);
  if (got < 0) {
    throw CatalogueError(name_, 0, std::string("cannot be read (") + std::strerror(errno) + ")");
  }
  if (static_cast<std::size_t>(got) != length) throw CatalogueFileChanged(name_);
  return length;
}

std::string CatalogueFile::ReadAll() const {
  // One byte more than the size seen: a file that grew is seen to.
  std::string bytes(Size() + 1, '\0');
  const long got = ReadAt(descriptor_, bytes.data(), bytes.size(), 0);
  if (got < 0)
    throw CatalogueError(name_, 0, std::string("cannot be read (") + std::strerror(errno) + ")");
  // For a seen size of 100 the buffer holds 101: a grown file gives 101 bytes, a shrunk one fewer
  // than 100, and both are refused.
  if (static_cast<std::size_t>(got) != Size()) throw CatalogueFileChanged(name_);
  bytes.resize(Size());
  // Done after the last byte is read, so that a rewrite of the same length during the read shows
  // in the times.
  CheckUnchanged();
  return bytes;
}

void CatalogueFile::CheckUnchanged() const {
  struct stat now {};
  // The change time is compared too, as a writer can set the modification time back but not that
  // one.
  if (::fstat(descriptor_, &now) != 0 || now.st_size != seen_.st_size ||
      !SameTime(now.st_mtim, seen_.st_mtim) || !SameTime(now.st_ctim, seen_.st_ctim)) {
    throw CatalogueFileChanged(name_);
  }
}

}  // namespace tide
