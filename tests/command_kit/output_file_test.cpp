/*
 * Checks writing a file in one call: the bytes arrive unchanged, an existing file is replaced, and
 * a failure is a WorkFailure whose text starts with the path. Each test also counts the entries of
 * its folder, so that a temporary file left behind would be noticed.
 */
#include "command_kit/output_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "command_kit/command_errors.hpp"
#include "station/temp_folder.hpp"

namespace tide {
namespace {

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts by walking from the first entry to the end, which a directory_iterator built without
// arguments stands for.
std::size_t EntryCount(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                std::filesystem::directory_iterator()));
}

TEST(WriteWholeFile, WritesOrReplacesTheFileWithTheUsualPermissions) {
  testing::TempFolder folder;
  const std::string path = (folder.Path() / "tide.png").string();
  // Pinned so that the 0644 checked below does not depend on the umask the tests were started
  // with.
  const mode_t mask = ::umask(022);
  // The length is given because a string made from the literal alone would stop at the zero byte:
  // 5 letters, the zero and 5 letters make 11.
  WriteWholeFile(path, std::string("first\0bytes", 11));
  EXPECT_EQ(Contents(path), std::string("first\0bytes", 11));
  // Shorter than the first content, 6 bytes against 11, so old bytes left at the end would show.
  WriteWholeFile(path, "second");
  ::umask(mask);
  EXPECT_EQ(Contents(path), "second");
  EXPECT_EQ(EntryCount(folder.Path()), 1u);  // no temporary file left beside it
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST(WriteWholeFile, AFailureNamesTheFileAndLeavesNothing) {
  testing::TempFolder folder;
  // The folder "no" does not exist and is not made on the way; the system's own error text ends
  // the message.
  const std::string missing = (folder.Path() / "no" / "tide.svg").string();
  try {
    WriteWholeFile(missing, "x");
    ADD_FAILURE() << "wrote into a missing folder";
  } catch (const WorkFailure& failure) {
    EXPECT_EQ(std::string(failure.what()), missing + ": cannot write: No such file or directory");
  }
  // A folder in the way of the name: the rename fails, the earlier folder stays.
  const std::filesystem::path taken = folder.Path() / "taken.pdf";
  std::filesystem::create_directory(taken);
  EXPECT_THROW(WriteWholeFile(taken.string(), "x"), WorkFailure);
  EXPECT_TRUE(std::filesystem::is_directory(taken));
  // The one entry is the folder taken.pdf itself.
  EXPECT_EQ(EntryCount(folder.Path()), 1u);
}

TEST(WriteWholeFile, NeverReplacesADeviceOrAPipe) {
  testing::TempFolder folder;
  const std::string pipe = (folder.Path() / "pipe.png").string();
  // An ordinary open of a pipe for writing waits for a reader, so a writer that did not refuse it
  // could hang here.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  try {
    WriteWholeFile(pipe, "x");
    ADD_FAILURE() << "replaced a pipe";
  } catch (const WorkFailure& failure) {
    EXPECT_EQ(std::string(failure.what()), pipe + ": cannot write: not a regular file");
  }
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  EXPECT_EQ(EntryCount(folder.Path()), 1u);
}

}  // namespace
}  // namespace tide
