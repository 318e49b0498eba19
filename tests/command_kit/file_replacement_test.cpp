/*
 * Checks that a file's content is replaced as a whole: afterwards there is either the new content
 * or the untouched old file, with no temporary file beside it. Each test works in a folder of its
 * own, and listing that folder makes a leftover show up as an extra name. Two tests fork, one to
 * confine a file-size limit to a child, the other to get the number of a process that has ended.
 */
#include "command_kit/file_replacement.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "station/temp_folder.hpp"

namespace tide {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sorted, because directory_iterator gives the entries in no fixed order and the lists are
// compared element by element.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

mode_t ModeOf(const fs::path& file) {
  struct stat info {};
  EXPECT_EQ(::stat(file.c_str(), &info), 0);
  // Drops the bits for the kind of file and keeps the permissions together with the set-id and
  // sticky bits.
  return info.st_mode & 07777;
}

TEST(FileReplacement, KeepsTheModeOnlyWhenAsked) {
  const TempFolder folder;
  // The mode of a new file depends on the umask, so it is pinned: 0666 without the bits of 022 is
  // the 0644 expected below. It belongs to the whole process and is therefore put back after the
  // loop.
  const mode_t mask = ::umask(022);
  for (const bool keep : {false, true}) {
    // Written afresh in each round and then set to 0600, a mode that differs from 0644, so that a
    // kept mode and a new one cannot be mistaken for each other.
    const std::string file = folder.Write("list", "old");
    ::chmod(file.c_str(), 0600);
    ReplaceFile(file, "new", ReplacementRules{.keepMode = keep});
    EXPECT_EQ(Contents(file), "new");
    EXPECT_EQ(ModeOf(file), keep ? 0600u : 0644u) << keep;
  }
  ::umask(mask);
  EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"list"});
}

TEST(FileReplacement, ReplacesALinkOrItsTargetAsTheRulesSay) {
  const TempFolder folder;
  fs::create_directory(folder.Path() / "shared");
  const std::string target = folder.Write("shared/list", "old");
  const fs::path link = folder.Path() / "link";
  // The link's text is relative and counts from the folder that holds the link, not from the
  // working directory.
  fs::create_symlink("shared/list", link);
  ReplaceFile(link.string(), "through", ReplacementRules{.throughLinks = true});
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Contents(target), "through");
  // The target lies in another folder than the link, so a leftover is looked for there as well.
  EXPECT_EQ(Names(folder.Path() / "shared"), std::vector<std::string>{"list"});
  // Without throughLinks the link itself gives way to a regular file, and the target keeps the
  // text of the step before.
  ReplaceFile(link.string(), "itself", ReplacementRules{});
  EXPECT_FALSE(fs::is_symlink(link));
  EXPECT_EQ(Contents(link), "itself");
  EXPECT_EQ(Contents(target), "through");
  // A dangling link gets its target made; links that go round are refused.
  fs::create_symlink("missing", folder.Path() / "dangling");
  ReplaceFile((folder.Path() / "dangling").string(), "made",
              ReplacementRules{.throughLinks = true});
  EXPECT_EQ(Contents(folder.Path() / "missing"), "made");
  // This link names itself, so following it never arrives at a file.
  fs::create_symlink("round", folder.Path() / "round");
  EXPECT_THROW(
      ReplaceFile((folder.Path() / "round").string(), "x", ReplacementRules{.throughLinks = true}),
      ReplacementFailure);
}

TEST(FileReplacement, DroppedWithoutCommitItLeavesTheOldFileAndNothingElse) {
  const TempFolder folder;
  const std::string file = folder.Write("out.pdf", "earlier");
  {
    // The block ends the object's life with content written but not committed, so the clean-up has
    // to come from its destructor.
    FileReplacement replacement(file, ReplacementRules{});
    replacement.Write("half of a new file");
  }
  EXPECT_EQ(Contents(file), "earlier");
  EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"out.pdf"});
}

// In a child, whose file-size limit and signal settings go with it.
TEST(FileReplacement, AFileSizeLimitIsAFailureThatLeavesNothing) {
  const TempFolder folder;
  const std::string file = folder.Write("out.pdf", "earlier");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child leaves by _exit, so that neither the destructor of the folder, which the parent
  // still needs, nor the test runner's own exit work runs a second time.
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // As SIGXFSZ is ignored, a write beyond 100 bytes fails with an error instead of killing the
    // child; the 1000 bytes below are sure to get there.
    const rlimit limit{100, 100};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // The exit status carries the result to the parent: 0 for the expected failure, 2 for one with
    // another path or reason, 1 if nothing was thrown.
    try {
      ReplaceFile(file, std::string(1000, 'x'), ReplacementRules{});
    } catch (const ReplacementFailure& failure) {
      ::_exit(failure.path == file && failure.reason == "File too large" ? 0 : 2);
    }
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(Contents(file), "earlier");
  EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"out.pdf"});
}

TEST(FileReplacement, NeverReplacesAFolderOrAPipe) {
  const TempFolder folder;
  fs::create_directory(folder.Path() / "taken");
  ASSERT_EQ(::mkfifo((folder.Path() / "pipe").c_str(), 0600), 0);
  for (const char* name : {"taken", "pipe"}) {
    const std::string path = (folder.Path() / name).string();
    try {
      // Following links changes nothing here, since neither name is a link; the kind of file alone
      // decides.
      ReplaceFile(path, "x", ReplacementRules{.throughLinks = true});
      ADD_FAILURE() << "replaced " << name;
    } catch (const ReplacementFailure& failure) {
      EXPECT_EQ(failure.path, path);
      EXPECT_EQ(failure.reason, "not a regular file");
    }
  }
  EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"pipe", "taken"}));
}

TEST(RemoveLeftTemporaries, RemovesOnlyThoseOfProcessesThatEnded) {
  const TempFolder folder;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(0);
  // After waitpid the child is gone altogether and not even a zombie, so its number can stand for
  // a process that ended. The parent from getppid stands for one that still runs.
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  const std::string ended = std::to_string(child);
  const std::string running = std::to_string(::getppid());
  const std::vector<std::string> left{".LIST.tidepred-" + ended + "-abcdef",
                                      ".A.TXT.tidepred-" + ended + "-123456"};
  // Each name misses by one thing: its process still runs, its ending has three characters instead
  // of six, the leading dot is absent, or there is no mark at all.
  const std::vector<std::string> kept{".LIST.tidepred-" + running + "-abcdef",
                                      ".LIST.tidepred-" + ended + "-abc",
                                      "LIST.tidepred-" + ended + "-abcdef", ".LIST"};
  for (const std::string& name : left) folder.Write(name, "");
  for (const std::string& name : kept) folder.Write(name, "");
  // The name fits in full, but it belongs to a folder, which has to stay; that is why it joins the
  // expected names below.
  fs::create_directory(folder.Path() / (".D.tidepred-" + ended + "-abcdef"));
  RemoveLeftTemporaries(folder.Path().string());
  std::vector<std::string> expected = kept;
  expected.push_back(".D.tidepred-" + ended + "-abcdef");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(folder.Path()), expected);
}

}  // namespace
}  // namespace tide
