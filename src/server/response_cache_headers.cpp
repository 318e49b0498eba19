/*
 * Derives a tag from a response body, compares it with the tags the client sent, and swaps the
 * body for a 304 status when one matches. SetCacheHeaders has to run last, once status and body
 * are final.
 */
#include "server/response_cache_headers.hpp"

#include <cstdint>
#include <cstdio>

namespace tide {

std::string EntityTag(std::string_view body) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : body) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  // Sixteen hex digits, two quotes and the terminating zero take 19 bytes.
  char text[24];
  std::snprintf(text, sizeof text, "\"%016llx\"", static_cast<unsigned long long>(hash));
  return text;
}

bool MatchesEntityTag(std::string_view ifNoneMatch, std::string_view tag) {
  std::size_t start = 0;
  while (start < ifNoneMatch.size()) {
    std::size_t end = ifNoneMatch.find(',', start);
    if (end == std::string_view::npos) end = ifNoneMatch.size();
    std::string_view item = ifNoneMatch.substr(start, end - start);
    while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.remove_prefix(1);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
    // A weak tag matches for If-None-Match (weak comparison).
    if (item.starts_with("W/")) item.remove_prefix(2);
    if (item == "*" || item == tag) return true;
    // After the last item this is one past the size, which ends the loop.
    start = end + 1;
  }
  return false;
}

void SetCacheHeaders(HttpResponse& response, std::string_view ifNoneMatch, int maxAgeSeconds) {
  if (response.status != 200) return;
  const std::string tag = EntityTag(response.body);
  response.headers.emplace_back("ETag", tag);
  response.headers.emplace_back("Cache-Control",
                                "public, max-age=" + std::to_string(maxAgeSeconds));
  if (MatchesEntityTag(ifNoneMatch, tag)) {
    // The headers were added before this, so a 304 still carries the tag and the lifetime.
    response.status = 304;
    response.body.clear();
  }
}

}  // namespace tide
