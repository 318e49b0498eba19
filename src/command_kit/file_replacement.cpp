/*
 * Builds a file's new contents in the target's own folder and renames them over the target as the
 * last step. The constructor settles which name is replaced and with which mode, then opens the
 * new file; Write adds bytes, and Commit syncs, names, closes and renames it, in that order. The
 * members fd_ and named_ record what still needs cleaning up, and Discard, run by the destructor,
 * acts on what is left in them. Hidden names carry the writer's process number, by which
 * RemoveLeftTemporaries finds files whose writer has ended.
 */
#include "command_kit/file_replacement.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace tide {

namespace {

// Marks the hidden names of new files: ".NAME.tidepred-PID-XXXXXX", so that
// what a killed process left can be told from what a running one writes.
constexpr std::string_view Marker = ".tidepred-";
constexpr int MostLinks = 40;  // as the kernel follows them
constexpr int NameTries = 100;

// A bare name such as "out.csv" has no parent path, so its folder is ".".
std::string FolderOf(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

std::string HiddenPrefix(const std::string& folder, const std::string& target) {
  return folder + "/." + std::filesystem::path(target).filename().string() + std::string(Marker) +
         std::to_string(::getpid()) + "-";
}

// The name a chain of symbolic links ends at (which need not exist yet);
// nothing when the links go round.
std::optional<std::string> LinkTarget(std::string path) {
  for (int step = 0; step < MostLinks; ++step) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    std::error_code error;
    const std::filesystem::path link = std::filesystem::read_symlink(path, error);
    if (error) return path;
    // A relative link counts from the folder that holds it: "out/a" pointing to "b" leads to
    // "out/b".
    path = link.is_absolute() ? link.string()
                              : (std::filesystem::path(FolderOf(path)) / link).string();
  }
  return std::nullopt;
}

mode_t CreationMode() {
  // umask() tells the old mask only while setting a new one, hence the two calls; a mask of 022
  // gives mode 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::string RandomLetters() {
  static constexpr char Letters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device device;
  // The array holds 62 characters and a closing zero, so the highest index to pick is 61.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
  std::string letters;
  for (int i = 0; i < 6; ++i) letters += Letters[pick(device)];
  return letters;
}

std::string DescriptorPath(int fd) {
  return "/proc/self/fd/" + std::to_string(fd);
}

// The process that wrote a hidden name of ours, if the name is one.
std::optional<pid_t> WriterOf(std::string_view name) {
  if (!name.starts_with('.')) return std::nullopt;
  // The last marker counts, as the replaced file's own name may contain one:
  // ".a.csv.tidepred-4711-Ab3xYz" gives 4711.
  const std::size_t marker = name.rfind(Marker);
  if (marker == std::string_view::npos || marker == 0) return std::nullopt;
  std::string_view rest = name.substr(marker + Marker.size());
  const std::size_t dash = rest.find('-');
  if (dash == 0 || dash == std::string_view::npos || rest.size() - dash - 1 != 6)
    return std::nullopt;
  pid_t pid = 0;
  for (const char c : rest.substr(0, dash)) {
    // The bound is checked before multiplying, so the number stays below about a thousand million
    // and fits a 32-bit pid_t.
    if (c < '0' || c > '9' || pid > 100000000) return std::nullopt;
    pid = pid * 10 + (c - '0');
  }
  return pid;
}

bool IsRunning(pid_t pid) {
  // Signal 0 delivers nothing and only checks the process; an error other than ESRCH, such as
  // EPERM for another user's process, still means that it exists.
  return ::kill(pid, 0) == 0 || errno != ESRCH;
}

}  // namespace

FileReplacement::FileReplacement(std::string path, ReplacementRules rules)
    : path_(std::move(path)), target_(path_) {
  if (rules.throughLinks) {
    const std::optional<std::string> target = LinkTarget(path_);
    if (!target) Fail(ELOOP);
    target_ = *target;
  }
  mode_t mode = CreationMode();
  struct stat info {};
  if (::lstat(target_.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) {
      throw ReplacementFailure{path_, "not a regular file"};
    }
    // A link that is itself replaced does not pass on its mode; the new file then keeps the
    // umask's.
    if (rules.keepMode && S_ISREG(info.st_mode)) mode = info.st_mode & 07777;
  }
  Open(FolderOf(target_), target_);
  ::fchmod(fd_, mode);
}

FileReplacement::~FileReplacement() {
  Discard();
}

// Unnamed where it can be, so that nothing shows while it is written; the
// /proc link is what names it at the end without privileges.
void FileReplacement::Open(const std::string& folder, const std::string& target) {
  fd_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  // Commit names the file through /proc, so an unnamed file is of use only if that path can be
  // reached; otherwise a named one is made.
  if (fd_ >= 0 && ::access(DescriptorPath(fd_).c_str(), F_OK) == 0) return;
  if (fd_ >= 0) ::close(fd_);
  std::string pattern = HiddenPrefix(folder, target) + "XXXXXX";
  fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd_ < 0) Fail(errno);
  named_ = pattern;
}

void FileReplacement::Fail(int error) const {
  throw ReplacementFailure{path_, std::strerror(error)};
}

void FileReplacement::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    // An interrupted call is repeated, and a short write goes on with the remaining bytes.
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) Fail(errno);
    if (written == 0) Fail(EIO);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void FileReplacement::Commit() {
  // The data must reach the disk before the rename, or a crash could leave the final name on an
  // incomplete file.
  if (::fsync(fd_) != 0) Fail(errno);
  const std::string prefix = HiddenPrefix(FolderOf(target_), target_);
  // linkat cannot replace an existing name, so an unnamed file first gets a hidden one; a name
  // already taken is retried with new letters.
  for (int attempt = 0; named_.empty(); ++attempt) {
    const std::string name = prefix + RandomLetters();
    if (::linkat(AT_FDCWD, DescriptorPath(fd_).c_str(), AT_FDCWD, name.c_str(),
                 AT_SYMLINK_FOLLOW) == 0) {
      named_ = name;
    } else if (errno != EEXIST || attempt >= NameTries) {
      Fail(errno);
    }
  }
  // The member is cleared before closing, so that Discard does not close the descriptor again if
  // this fails; named_ stays set, so the hidden file is still removed.
  const int fd = std::exchange(fd_, -1);
  if (::close(fd) != 0) Fail(errno);
  if (::rename(named_.c_str(), target_.c_str()) != 0) Fail(errno);
  named_.clear();
}

void FileReplacement::Discard() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  if (!named_.empty()) ::unlink(std::exchange(named_, std::string()).c_str());
}

void ReplaceFile(const std::string& path, std::string_view bytes, ReplacementRules rules) {
  FileReplacement replacement(path, rules);
  replacement.Write(bytes);
  replacement.Commit();
}

void RemoveLeftTemporaries(const std::string& folder) {
  DIR* directory = ::opendir(folder.c_str());
  if (directory == nullptr) return;
  while (const dirent* entry = ::readdir(directory)) {
    const std::optional<pid_t> writer = WriterOf(entry->d_name);
    // Names that are not ours give no writer; a process number since reused counts as running, so
    // its file stays.
    if (!writer || *writer == ::getpid() || IsRunning(*writer)) continue;
    const std::string name = folder + "/" + entry->d_name;
    struct stat info {};
    if (::lstat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(name.c_str());
  }
  ::closedir(directory);
}

}  // namespace tide
