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

// Station lists of one line each.
const std::string First = "BOSTON MA (8443970)   BOSTON.TXT\r\n";
const std::string Second = "SEATTLE WA (9447130)   SEATTLE.TXT\r\n";

// The message of a write that fails, or "" when it succeeds.
std::string Refusal(const std::string& fileName, const std::string& bytes) {
  try {
    WriteFileAtomically(fileName, bytes, ReplacedKind::StationList);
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
  const std::string file = (folder.Path() / "STALIST.T&C").string();
  EXPECT_EQ(Refusal(file, First), "");
  EXPECT_EQ(Refusal(file, Second), "");
  EXPECT_EQ(ReadFileBytes(file), Second);
  EXPECT_EQ(EntryCount(folder.Path()), 1u);  // no temporary file left beside it
}

TEST(WriteFileAtomically, AFailedWriteNamesTheFileAndLeavesTheEarlierOne) {
  const TempFolder folder;
  const std::string file = (folder.Path() / "STALIST.T&C").string();
  ASSERT_EQ(Refusal(file, First), "");
  {
    const FileSizeLimit limit(4);
    EXPECT_EQ(Refusal(file, Second), file + ": cannot be written (File too large)");
  }
  EXPECT_EQ(ReadFileBytes(file), First);
  EXPECT_EQ(EntryCount(folder.Path()), 1u);
  const std::string missing = (folder.Path() / "no" / "X.TXT").string();
  EXPECT_EQ(Refusal(missing, "x"), missing + ": cannot be written (No such file or directory)");
}

}  // namespace
}  // namespace tide
