#pragma once

#include <string>
#include <string_view>

#include "http/http_server.hpp"

namespace tide {

// The entity tag of a body: a strong tag from a 64-bit FNV-1a hash of its
// bytes, quoted. Predictions are deterministic, so the same question always
// has the same tag, on every server behind a load balancer alike.
std::string EntityTag(std::string_view body);

// Whether an If-None-Match header (a list of tags, or "*") names `tag`.
bool MatchesEntityTag(std::string_view ifNoneMatch, std::string_view tag);

// Adds ETag and Cache-Control to a successful response, and turns it into
// 304 Not Modified with no body when the request already holds that tag.
// `maxAgeSeconds` is how long a client may keep it without asking.
void SetCacheHeaders(HttpResponse& response, std::string_view ifNoneMatch, int maxAgeSeconds);

}  // namespace tide
