// Entity tags and conditional requests.

#include "server/response_cache_headers.hpp"

#include <gtest/gtest.h>

namespace tide {
namespace {

TEST(EntityTag, IsTheQuotedFnv1aHashOfTheBytes) {
  // FNV-1a 64 of "" is its offset basis, of "a" 0xaf63dc4c8601ec8c (the
  // published test vectors of the hash).
  EXPECT_EQ(EntityTag(""), "\"cbf29ce484222325\"");
  EXPECT_EQ(EntityTag("a"), "\"af63dc4c8601ec8c\"");
  // The two bodies differ in one digit, and a changed answer must get a new tag, or a client would
  // go on using its old copy.
  EXPECT_NE(EntityTag("{\"v\":1}"), EntityTag("{\"v\":2}"));
}

// The header may hold several tags separated by commas, a weak tag with W/ in front, or "*" for
// whatever is there. The last case is the tag less its final digit: a tag has to match whole, not
// by its beginning.
TEST(MatchesEntityTag, ReadsTheHeadersList) {
  const std::string tag = "\"af63dc4c8601ec8c\"";
  EXPECT_TRUE(MatchesEntityTag(tag, tag));
  EXPECT_TRUE(MatchesEntityTag("\"x\", " + tag, tag));
  EXPECT_TRUE(MatchesEntityTag("W/" + tag, tag));
  EXPECT_TRUE(MatchesEntityTag("*", tag));
  EXPECT_FALSE(MatchesEntityTag("", tag));
  EXPECT_FALSE(MatchesEntityTag("\"af63dc4c8601ec8\"", tag));
}

TEST(SetCacheHeaders, TagsAnswersAndTurnsAKnownOneInto304) {
  HttpResponse fresh;
  fresh.body = "a";
  SetCacheHeaders(fresh, "", 3600);
  EXPECT_EQ(fresh.status, 200u);
  EXPECT_EQ(fresh.body, "a");
  // The headers are checked by position, so ETag has to be added before Cache-Control.
  ASSERT_EQ(fresh.headers.size(), 2u);
  EXPECT_EQ(fresh.headers[0], (std::pair<std::string, std::string>{"ETag", "\"af63dc4c8601ec8c\""}));
  EXPECT_EQ(fresh.headers[1].second, "public, max-age=3600");

  HttpResponse known;
  known.body = "a";
  SetCacheHeaders(known, "\"af63dc4c8601ec8c\"", 3600);
  EXPECT_EQ(known.status, 304u);
  EXPECT_EQ(known.body, "");

  // Even "*", which matches every tag, must not turn a refusal into a 304: the error keeps its
  // status and gets neither a tag nor a lifetime.
  HttpResponse refused;
  refused.status = 400;
  refused.body = "a";
  SetCacheHeaders(refused, "*", 3600);
  EXPECT_EQ(refused.status, 400u);
  EXPECT_TRUE(refused.headers.empty());
}

}  // namespace
}  // namespace tide
