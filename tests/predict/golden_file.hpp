#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace tide::testing {

// Compares printed bytes with a checked file under tests/fixtures/products/.
// With TIDE_WRITE_GOLDEN=1 in the environment the file is written instead, for
// checking by hand before it is committed.
inline void ExpectGoldenPrinterFile(const std::string& name, const std::string& bytes) {
  const std::string path = std::string(TIDE_SOURCE_DIR) + "/tests/fixtures/products/" + name;
  if (const char* write = std::getenv("TIDE_WRITE_GOLDEN"); write != nullptr && *write == '1') {
    std::ofstream(path, std::ios::binary) << bytes;
    return;
  }
  std::ifstream file(path, std::ios::binary);
  ASSERT_TRUE(file) << "missing golden file " << path;
  std::ostringstream expected;
  expected << file.rdbuf();
  EXPECT_EQ(bytes, expected.str()) << "printer output differs from " << path;
}

}  // namespace tide::testing
