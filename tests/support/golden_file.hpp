#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace tide::testing {

// The bytes of a file under tests/fixtures, or "" when it is missing.
inline std::string ReadFixture(const std::string& relativePath) {
  std::ifstream in(std::string(TIDE_SOURCE_DIR) + "/tests/fixtures/" + relativePath,
                   std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// With TIDE_UPDATE_GOLDEN=1 in the environment, writes the bytes as the new
// golden file (to be checked by hand before it is committed).
inline void MaybeUpdateFixture(const std::string& relativePath, const std::string& bytes) {
  const char* update = std::getenv("TIDE_UPDATE_GOLDEN");
  if (update == nullptr || std::string(update) != "1") return;
  std::ofstream out(std::string(TIDE_SOURCE_DIR) + "/tests/fixtures/" + relativePath,
                    std::ios::binary);
  out << bytes;
}

}  // namespace tide::testing
