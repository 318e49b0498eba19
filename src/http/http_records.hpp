#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tide {

// One request as the handler sees it: the method, and the path and the query
// exactly as the client sent them (still percent-encoded), so that one reader
// of our own decides what a parameter says.
struct HttpRequest {
  std::string_view method;
  std::string_view path;
  std::string_view query;
  std::string_view ifNoneMatch;  // the If-None-Match header, or empty
};

struct HttpResponse {
  unsigned status = 200;
  std::string contentType;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
};

struct HttpServerOptions {
  std::string address = "127.0.0.1";  // an IPv4 or IPv6 address
  std::uint16_t port = 8080;          // 0: any free port (see HttpServer::Port())
  unsigned threads = 4;
  // Connections at once in all, and from one client address: past them a
  // new connection is closed at once, so a flood of slow clients cannot take
  // every place.
  unsigned connectionLimit = 1024;
  unsigned perAddressLimit = 128;
  // A connection that sends nothing for this long is closed (slow clients
  // that never finish their request among them).
  unsigned idleTimeoutSeconds = 10;
  // What one connection may use for its request line and headers: a longer
  // request gets 414 or 431 from the library before any handler runs.
  std::size_t requestMemoryBytes = 32 * 1024;
};

}  // namespace tide
