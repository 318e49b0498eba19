// The answers kept between requests: found again, bounded, least recently
// used out first, and safe from many threads.

#include "server/response_cache.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace tide {
namespace {

// The bodies add up to 22 * 150 = 3300 bytes, under the budget of 4000, so "b" is dropped only if
// an entry is charged for more than its body. Finding "a" leaves "b" as the oldest entry. Each
// body is also below a tenth of the budget, 400 bytes, or it would not be kept at all.
TEST(ResponseCache, FindsWhatItKeptAndDropsTheLeastRecentlyUsed) {
  ResponseCache cache(4000);
  cache.Keep("a", std::string(150, 'a'));
  cache.Keep("b", std::string(150, 'b'));
  EXPECT_EQ(cache.Find("a"), std::string(150, 'a'));  // a is now the most recent
  EXPECT_FALSE(cache.Find("c").has_value());
  for (int k = 0; k < 20; ++k) cache.Keep("x" + std::to_string(k), std::string(150, 'x'));
  EXPECT_LE(cache.HeldBytes(), 4000u);
  EXPECT_FALSE(cache.Find("b").has_value());
  EXPECT_TRUE(cache.Find("x19").has_value());
}

TEST(ResponseCache, KeepsNothingLargerThanATenthOfItsBudget) {
  ResponseCache cache(10000);
  cache.Keep("big", std::string(2000, 'b'));
  EXPECT_FALSE(cache.Find("big").has_value());
  EXPECT_EQ(cache.HeldBytes(), 0u);
}

TEST(ResponseCache, StaysWithinItsBudgetUnderManyThreads) {
  ResponseCache cache(50000);
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&cache, t] {
      for (int k = 0; k < 2000; ++k) {
        // 7 and 500 share no factor, so each thread goes through all 500 keys four times, in an
        // order shifted by t. The body follows from the key's length, so a thread can check an
        // answer that another one kept. 500 bodies of 100 bytes already fill the budget, which
        // forces entries out while others are read.
        const std::string key = std::to_string((k * 7 + t) % 500);
        if (const auto body = cache.Find(key)) {
          EXPECT_EQ(*body, std::string(100, static_cast<char>('a' + key.size())));
        } else {
          cache.Keep(key, std::string(100, static_cast<char>('a' + key.size())));
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_LE(cache.HeldBytes(), 50000u);
}

}  // namespace
}  // namespace tide
