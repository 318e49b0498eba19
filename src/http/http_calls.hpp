#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "http/http_records.hpp"

namespace tide {

// Where a call of the HTTP module puts a text it gives back: the caller's own
// memory, appended to by the caller's own function.
struct HttpText {
  void* closure = nullptr;
  void (*append)(void* closure, const char* data, std::size_t size) = nullptr;

  void Add(std::string_view text) const { append(closure, text.data(), text.size()); }
};

// How the program's answer to one request goes back to the module: queued on
// the request's connection while the program still holds the response, so
// that the program's memory stays the program's. False when it could not be
// queued (the connection is then closed).
struct HttpReply {
  void* connection = nullptr;
  bool (*send)(void* connection, const HttpResponse& response) = nullptr;
};

// The program's side of a server: called from the module's worker threads,
// many at once, once for each GET or HEAD, it answers through `reply` (at most
// once) and throws nothing. An answer not sent closes the connection.
struct HttpAnswerer {
  void* closure = nullptr;
  void (*answer)(void* closure, const HttpRequest& request, HttpReply reply) = nullptr;
};

// The calls of the HTTP module (tidepred-http.so: the server over
// libmicrohttpd, which brings GnuTLS and its libraries, so that only
// `tidepred serve` loads them). The module is built with the program, from the
// same sources by the same compiler, and refused when it comes from another
// build (`version`, `program`), so the records pass by reference; no call
// throws or hands back memory of its own.
struct HttpCalls {
  unsigned version = 0;
  const char* program = nullptr;  // the program version the module was built with
  // A server listening on `options` and answering every GET and HEAD by
  // `answerer` (every other method by 405), with the port it listens on; or
  // null, with one line saying why it could not listen appended to `problem`.
  void* (*start)(const HttpServerOptions& options, HttpAnswerer answerer, std::uint16_t& port,
                 HttpText problem) = nullptr;
  // Stops taking new connections, waits until the requests under way have
  // been answered (at most `graceMilliseconds`), then closes everything and
  // releases the server.
  void (*stop)(void* server, std::int64_t graceMilliseconds) = nullptr;
};

// Changed whenever HttpCalls or a record it takes changes.
inline constexpr unsigned HttpCallsVersion = 1;

// The module's file name, in the programs' module folder (ProgramModulePlaces),
// and its one exported function: extern "C" const HttpCalls* tide_http_calls().
inline constexpr const char* HttpModuleName = "tidepred-http.so";
inline constexpr const char* HttpCallsSymbol = "tide_http_calls";
using HttpCallsEntry = const HttpCalls* (*)();

// The HTTP module's calls, the module loaded the first time they are asked
// for and kept for the process (threads may ask at once). Throws
// std::runtime_error with a short message when the module is missing, cannot
// be loaded or comes from another build.
const HttpCalls& LoadHttpCalls();

// The same for the module at `path`, loaded anew (for the tests).
const HttpCalls& LoadHttpCallsFrom(const std::filesystem::path& path);

}  // namespace tide
