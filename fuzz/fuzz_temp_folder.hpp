#pragma once

// One scratch folder per fuzzing process, for the targets whose readers take a
// file name. Made on first use in $TMPDIR (or /tmp) as tide-fuzz-PID-XXXXXX
// and removed when the process ends normally (libFuzzer's end of a timed run
// calls exit); after a crash or a hang run_fuzzers.sh removes it by the PID.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz_check.hpp"

namespace tide::fuzz {

class OwnedFolder {
 public:
  OwnedFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && base[0] != '\0' ? base : "/tmp") +
                          "/tide-fuzz-" + std::to_string(::getpid()) + "-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) Fail("cannot make a scratch folder");
    path_ = pattern;
  }
  ~OwnedFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  OwnedFolder(const OwnedFolder&) = delete;
  OwnedFolder& operator=(const OwnedFolder&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

inline const std::string& ScratchFolder() {
  static const OwnedFolder folder;
  return folder.Path();
}

inline void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  Check(static_cast<bool>(file), "cannot write a scratch file", path);
}

}  // namespace tide::fuzz
