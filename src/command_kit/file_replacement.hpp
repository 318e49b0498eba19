#pragma once

#include <string>
#include <string_view>

namespace tide {

// Why a file could not be replaced: its name as given and the reason in the
// system's words (or "not a regular file").
struct ReplacementFailure {
  std::string path;
  std::string reason;
};

// How a replacement treats the file it takes the place of.
struct ReplacementRules {
  // A symbolic link's target is replaced (the new file is made in the
  // target's folder); otherwise the link itself is replaced by the file.
  bool throughLinks = false;
  // The new file gets the permission bits of the file it replaces; otherwise
  // (and for a new name) those of a file created under the umask.
  bool keepMode = false;
};

// A new file that replaces `path` whole or not at all. It is written in the
// folder of the file it replaces, unnamed where the file system allows
// (O_TMPFILE) or else under a hidden name marked with the writing process
// (see RemoveLeftTemporaries), synced, and renamed over the path by Commit.
// Until then the old file stays as it was, and a replacement dropped without
// Commit (a failed write, a file-size limit) leaves nothing behind. Only a
// regular file (or a link, as the rules say) is replaced, never a folder,
// device or pipe of that name. Every failure throws ReplacementFailure.
class FileReplacement {
 public:
  FileReplacement(std::string path, ReplacementRules rules);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // The open descriptor of the new file, for writers of their own (through
  // a dup of it: the replacement keeps and closes its own).
  int Descriptor() const { return fd_; }
  void Write(std::string_view bytes);
  // Puts the new file in the old one's place; the replacement is done.
  void Commit();

 private:
  [[noreturn]] void Fail(int error) const;
  void Open(const std::string& folder, const std::string& name);
  void Discard();

  std::string path_;    // as given, for messages
  std::string target_;  // the name that is replaced
  std::string named_;   // the hidden name of the new file, while it has one
  int fd_ = -1;
};

// Writes the bytes as a FileReplacement of path and commits it.
void ReplaceFile(const std::string& path, std::string_view bytes, ReplacementRules rules);

// Removes from the folder the hidden files that replacements of processes no
// longer running left behind (a program killed while writing); those of a
// running process, and every other file, stay.
void RemoveLeftTemporaries(const std::string& folder);

}  // namespace tide
