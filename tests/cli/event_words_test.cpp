// The words the commands write for the engine's kinds of events.
#include <gtest/gtest.h>

#include "cli/event_listing.hpp"

namespace tide {
namespace {

TEST(EventWord, NamesEveryKindAsTheCommandsWriteIt) {
  using K = TideEventKind;
  const struct {
    TideEventKind kind;
    const char* word;
  } cases[] = {
      {K::High, "high"},
      {K::Low, "low"},
      {K::MaxFlood, "max flood"},
      {K::MaxEbb, "max ebb"},
      {K::MinFlood, "min flood"},
      {K::MinEbb, "min ebb"},
      {K::SlackToEbb, "slack (flood to ebb)"},
      {K::SlackToFlood, "slack (ebb to flood)"},
  };
  for (const auto& c : cases) EXPECT_EQ(EventWord(c.kind), c.word) << c.word;
}

}  // namespace
}  // namespace tide
