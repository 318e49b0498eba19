#pragma once

#include <gtest/gtest.h>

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

// Compares printed bytes with a checked file under tests/fixtures/products/
// (rewritten instead with TIDE_UPDATE_GOLDEN=1).
inline void ExpectGoldenPrinterFile(const std::string& name, const std::string& bytes) {
  const std::string relativePath = "products/" + name;
  MaybeUpdateFixture(relativePath, bytes);
  const std::string expected = ReadFixture(relativePath);
  ASSERT_FALSE(expected.empty()) << "missing golden file tests/fixtures/" << relativePath;
  EXPECT_EQ(bytes, expected) << "printer output differs from tests/fixtures/" << relativePath;
}

}  // namespace tide::testing
