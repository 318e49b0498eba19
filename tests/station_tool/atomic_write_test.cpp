#include "station_tool/atomic_write.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "station/file_bytes.hpp"
#include "station/temp_folder.hpp"
#include "station_tool/tool_error.hpp"

namespace tide {
namespace {

using testing::TempFolder;

std::size_t EntryCount(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                std::filesystem::directory_iterator()));
}

// The message of a write that fails, or "" when it succeeds.
std::string Refusal(const std::string& fileName, const std::string& bytes) {
  try {
    WriteFileAtomically(fileName, bytes);
  } catch (const ToolError& error) {
    return error.what();
  }
  return "";
}

// A file-size limit for the test's own process, lifted again at its end.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

// The permissions and the steps are the toolkit's (tests/command_kit); here
// that the tool replaces its files whole, and its words for a failure.
TEST(WriteFileAtomically, ReplacesTheFileWhole) {
  const TempFolder folder;
  const std::string file = (folder.Path() / "BOSTON.TXT").string();
  EXPECT_EQ(Refusal(file, "first"), "");
  EXPECT_EQ(Refusal(file, "second"), "");
  EXPECT_EQ(ReadFileBytes(file), "second");
  EXPECT_EQ(EntryCount(folder.Path()), 1u);  // no temporary file left beside it
}

TEST(WriteFileAtomically, AFailedWriteNamesTheFileAndLeavesTheEarlierOne) {
  const TempFolder folder;
  const std::string file = (folder.Path() / "BOSTON.TXT").string();
  ASSERT_EQ(Refusal(file, "earlier"), "");
  {
    const FileSizeLimit limit(4);
    EXPECT_EQ(Refusal(file, "longer than four bytes"),
              file + ": cannot be written (File too large)");
  }
  EXPECT_EQ(ReadFileBytes(file), "earlier");
  EXPECT_EQ(EntryCount(folder.Path()), 1u);
  const std::string missing = (folder.Path() / "no" / "X.TXT").string();
  EXPECT_EQ(Refusal(missing, "x"), missing + ": cannot be written (No such file or directory)");
}

}  // namespace
}  // namespace tide
