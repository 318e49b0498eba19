/*
 * Tells a companion file that is missing, which is accepted, from one that is there but unusable,
 * which throws. It is a check only: the descriptor is closed again and nothing is read.
 */
#include "catalogue/companion_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "catalogue/catalogue_error.hpp"

namespace tide {

void RefuseUnreadableCompanion(const std::string& fileName) {
  struct stat info {};
  if (::stat(fileName.c_str(), &info) != 0) {
    // stat follows links, so a link whose target is gone also counts as missing.
    if (errno == ENOENT) return;
    throw CatalogueError(fileName, 0, std::string("cannot be read: ") + std::strerror(errno));
  }
  // The type is settled by stat before anything is opened.
  if (S_ISFIFO(info.st_mode)) throw CatalogueError(fileName, 0, "is a FIFO, not a file");
  if (S_ISDIR(info.st_mode)) throw CatalogueError(fileName, 0, "is a folder, not a file");
  if (!S_ISREG(info.st_mode)) throw CatalogueError(fileName, 0, "is not a regular file");
  // Opened without waiting: it is a regular file, but it may be unreadable.
  const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    throw CatalogueError(fileName, 0, std::string("cannot be read: ") + std::strerror(errno));
  }
  ::close(fd);
}

}  // namespace tide
