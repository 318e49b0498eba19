#include "http/http_server.hpp"

#include <exception>
#include <stdexcept>
#include <string>

#include "http/http_calls.hpp"

namespace tide {

namespace {

void AppendToString(void* closure, const char* data, std::size_t size) {
  static_cast<std::string*>(closure)->append(data, size);
}

HttpResponse HandlerFailed() {
  HttpResponse response;
  response.status = 500;
  response.contentType = "application/json";
  response.body = "{\"error\":\"the server could not answer this request\"}\n";
  return response;
}

// The module's threads call this for each request: nothing the handler throws
// crosses into the module; a handler that fails is a 500, and a 500 that
// cannot even be made leaves the answer unsent (the connection closes).
void Answer(void* closure, const HttpRequest& request, HttpReply reply) noexcept {
  try {
    HttpResponse response;
    try {
      response = (*static_cast<const HttpHandler*>(closure))(request);
    } catch (const std::exception&) {
      response = HandlerFailed();
    }
    reply.send(reply.connection, response);
  } catch (...) {
  }
}

}  // namespace

HttpServer::HttpServer(HttpServerOptions options, HttpHandler handler)
    : handler_(std::make_unique<HttpHandler>(std::move(handler))) {
  const HttpCalls& calls = LoadHttpCalls();
  std::string problem;
  server_ = calls.start(options, HttpAnswerer{handler_.get(), Answer}, port_,
                        HttpText{&problem, AppendToString});
  if (server_ == nullptr) throw std::runtime_error(problem);
}

HttpServer::~HttpServer() {
  Stop(std::chrono::milliseconds(0));
}

void HttpServer::Stop(std::chrono::milliseconds grace) {
  if (server_ == nullptr) return;
  LoadHttpCalls().stop(server_, static_cast<std::int64_t>(grace.count()));
  server_ = nullptr;
}

}  // namespace tide
