/*
 * Checks that blocks from one byte up to over 2 MiB start zeroed, can be written to their last
 * byte and, when large, are aligned.
 */
#include "drawing/huge_page_memory.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace tide {
namespace {

TEST(HugePageMemory, IsZeroedWritableAndLargeBlocksStartOnAHugePage) {
  for (const std::size_t size :
       {std::size_t{1}, std::size_t{4096}, std::size_t{2400000}, std::size_t{2} << 20}) {
    const HugePageMemory memory(size);
    unsigned char* data = memory.Data();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data[0], 0) << size;
    EXPECT_EQ(data[size - 1], 0) << size;
    std::memset(data, 0xab, size);
    EXPECT_EQ(data[size - 1], 0xab) << size;
    // 2 << 20 is 2097152, so the sizes 2400000 and exactly 2 MiB are both held to this.
    if (size >= (std::size_t{2} << 20)) {
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(data) % (std::uintptr_t{2} << 20), 0u) << size;
    }
  }
}

}  // namespace
}  // namespace tide
