/*
 * Starts the HTTP server and holds the calling thread until a stop signal arrives, while the
 * server hands its requests to AnswerRequest. The handler keeps a reference to the site, which
 * therefore has to live until this returns.
 */
#include "server/serve_loop.hpp"

#include <pthread.h>

#include <csignal>
#include <stdexcept>

#include "command_kit/command_errors.hpp"
#include "http/http_server.hpp"

namespace tide {

namespace {

constexpr auto StopGrace = std::chrono::seconds(10);

}  // namespace

void ServeUntilStopped(const ServeOptions& options, const Site& site,
                       const std::function<void(std::string_view)>& say) {
  sigset_t stopping;
  sigemptyset(&stopping);
  sigaddset(&stopping, SIGTERM);
  sigaddset(&stopping, SIGINT);
  // Blocked before the server's threads start, so that they inherit it.
  pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
  // Without this, writing to a connection the client has closed could end the process.
  std::signal(SIGPIPE, SIG_IGN);

  HttpServerOptions http;
  http.address = options.address;
  http.port = options.port;
  http.threads = static_cast<unsigned>(options.threads);
  std::unique_ptr<HttpServer> server;
  try {
    server = std::make_unique<HttpServer>(
        http, [&site](const HttpRequest& request) { return AnswerRequest(request, site); });
  } catch (const std::runtime_error& error) {
    throw WorkFailure(error.what());
  }
  // The port is asked of the server, because with port 0 the system picks one.
  say("listening on http://" + ListenText(options.address, server->Port()) + "/");
  int received = 0;
  sigwait(&stopping, &received);
  server->Stop(StopGrace);
}

}  // namespace tide
