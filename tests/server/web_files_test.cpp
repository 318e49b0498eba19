// The page's files are in the program, found by name alone.

#include "server/web_files.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace tide {
namespace {

// Reads the file as it is on disk when the test runs, in binary mode so that line ends are not
// converted. A file that cannot be opened gives an empty string.
std::string SourceFile(const std::string& name) {
  std::ifstream in(std::string(TIDE_SOURCE_DIR) + "/web/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(WebFile, HoldsEachFileOfTheWebFolderByteForByte) {
  for (const std::string name : {"page.html", "style.css", "app.js", "land-50m.json"}) {
    const std::optional<std::string_view> bytes = WebFile(name);
    ASSERT_TRUE(bytes.has_value()) << name;
    EXPECT_EQ(std::string(*bytes), SourceFile(name)) << name;
  }
}

TEST(WebFile, KnowsNoOtherName) {
  // Names are compared exactly: no change of case, no tidying of "./" and no trimming of a slash
  // or line end.
  for (const std::string name : {"", "LICENSE.world-atlas", "../CMakeLists.txt", "/etc/passwd",
                                 "app.js/", "./app.js", "APP.JS", "app.js\n"}) {
    EXPECT_FALSE(WebFile(name).has_value()) << name;
  }
}

}  // namespace
}  // namespace tide
