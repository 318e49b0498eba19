#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "http/http_records.hpp"

namespace tide {

// Called from the server's worker threads, many at once: it must keep no
// state of its own between requests that is not safe to share.
using HttpHandler = std::function<HttpResponse(const HttpRequest&)>;

// An HTTP/1.1 server (libmicrohttpd, in the HTTP module, loaded by the first
// server) over a pool of worker threads, each polling many connections, that
// answers every GET and HEAD by the handler and every other method with 405.
// Started by the constructor (which throws std::runtime_error saying why it
// could not listen, or why the module could not be loaded), stopped by Stop()
// or the destructor.
class HttpServer {
 public:
  HttpServer(HttpServerOptions options, HttpHandler handler);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // The port it listens on (the one chosen when the options asked for 0).
  std::uint16_t Port() const { return port_; }

  // Stops taking new connections, waits until the requests under way have
  // been answered (at most `grace`), then closes everything. Idempotent.
  void Stop(std::chrono::milliseconds grace);

 private:
  // Kept where the module's threads find it for as long as the server runs.
  std::unique_ptr<HttpHandler> handler_;
  void* server_ = nullptr;
  std::uint16_t port_ = 0;
};

}  // namespace tide
