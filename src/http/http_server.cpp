#include "http/http_server.hpp"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace tide {

namespace {

// What the library keeps for one request between its callbacks.
struct RequestRecord {
  std::string uri;  // as sent, with the query
  bool seen = false;
};

struct ListenAddress {
  sockaddr_storage storage{};
  bool ipv6 = false;
};

ListenAddress ParseListenAddress(const std::string& address, std::uint16_t port) {
  ListenAddress listen;
  auto* v4 = reinterpret_cast<sockaddr_in*>(&listen.storage);
  if (inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
    v4->sin_port = htons(port);
    return listen;
  }
  listen.storage = {};
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&listen.storage);
  if (inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(port);
    listen.ipv6 = true;
    return listen;
  }
  throw std::runtime_error("'" + address + "' is not an IPv4 or IPv6 address");
}

}  // namespace

struct HttpServer::State {
  HttpHandler handler;
  MHD_Daemon* daemon = nullptr;
  std::atomic<int> underWay{0};
  bool stopped = false;
};

namespace {

void* BeginRequest(void* cls, const char* uri, MHD_Connection*) {
  auto* state = static_cast<HttpServer::State*>(cls);
  state->underWay.fetch_add(1);
  auto* record = new RequestRecord;
  record->uri = uri == nullptr ? "" : uri;
  return record;
}

void EndRequest(void* cls, MHD_Connection*, void** requestCls, MHD_RequestTerminationCode) {
  auto* state = static_cast<HttpServer::State*>(cls);
  delete static_cast<RequestRecord*>(*requestCls);
  *requestCls = nullptr;
  state->underWay.fetch_sub(1);
}

MHD_Result Queue(MHD_Connection* connection, const HttpResponse& answer) {
  MHD_Response* response = MHD_create_response_from_buffer(
      answer.body.size(), const_cast<char*>(answer.body.data()), MHD_RESPMEM_MUST_COPY);
  if (response == nullptr) return MHD_NO;
  if (!answer.contentType.empty()) {
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, answer.contentType.c_str());
  }
  for (const auto& [name, value] : answer.headers) {
    MHD_add_response_header(response, name.c_str(), value.c_str());
  }
  const MHD_Result queued = MHD_queue_response(connection, answer.status, response);
  MHD_destroy_response(response);
  return queued;
}

HttpResponse MethodNotAllowed() {
  HttpResponse response;
  response.status = 405;
  response.contentType = "application/json";
  response.body = "{\"error\":\"only GET and HEAD are served\"}\n";
  response.headers.emplace_back("Allow", "GET, HEAD");
  return response;
}

HttpResponse HandlerFailed() {
  HttpResponse response;
  response.status = 500;
  response.contentType = "application/json";
  response.body = "{\"error\":\"the server could not answer this request\"}\n";
  return response;
}

MHD_Result Answer(void* cls, MHD_Connection* connection, const char*, const char* method,
                  const char*, const char*, std::size_t* uploadSize, void** requestCls) {
  auto* state = static_cast<HttpServer::State*>(cls);
  auto* record = static_cast<RequestRecord*>(*requestCls);
  const std::string_view verb = method == nullptr ? "" : method;
  if (verb != MHD_HTTP_METHOD_GET && verb != MHD_HTTP_METHOD_HEAD) {
    // A body is never read: the answer goes before it, and the connection
    // closes after it.
    *uploadSize = 0;
    return Queue(connection, MethodNotAllowed());
  }
  if (!record->seen) {
    // The first call comes with the headers alone; answering on the next
    // keeps the library's order for a request that sent "Expect".
    record->seen = true;
    return MHD_YES;
  }
  const std::string_view uri = record->uri;
  const std::size_t mark = uri.find('?');
  HttpRequest request;
  request.method = verb;
  request.path = uri.substr(0, mark);
  request.query = mark == std::string_view::npos ? std::string_view() : uri.substr(mark + 1);
  const char* match =
      MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_IF_NONE_MATCH);
  request.ifNoneMatch = match == nullptr ? "" : match;
  try {
    return Queue(connection, state->handler(request));
  } catch (const std::exception&) {
    return Queue(connection, HandlerFailed());
  }
}

}  // namespace

HttpServer::HttpServer(HttpServerOptions options, HttpHandler handler)
    : state_(std::make_unique<State>()) {
  state_->handler = std::move(handler);
  ListenAddress listen = ParseListenAddress(options.address, options.port);
  unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_ITC;
  if (listen.ipv6) flags |= MHD_USE_IPv6;
  state_->daemon = MHD_start_daemon(
      flags, options.port, nullptr, nullptr, &Answer, state_.get(),  //
      MHD_OPTION_SOCK_ADDR, reinterpret_cast<sockaddr*>(&listen.storage),
      MHD_OPTION_THREAD_POOL_SIZE, static_cast<unsigned>(options.threads),
      MHD_OPTION_CONNECTION_LIMIT, static_cast<unsigned>(options.connectionLimit),
      MHD_OPTION_PER_IP_CONNECTION_LIMIT, static_cast<unsigned>(options.perAddressLimit),
      MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(options.idleTimeoutSeconds),
      MHD_OPTION_CONNECTION_MEMORY_LIMIT, options.requestMemoryBytes,
      MHD_OPTION_URI_LOG_CALLBACK, &BeginRequest, state_.get(),  //
      MHD_OPTION_NOTIFY_COMPLETED, &EndRequest, state_.get(),    //
      MHD_OPTION_END);
  if (state_->daemon == nullptr) {
    throw std::runtime_error("cannot listen on " + options.address + ":" +
                             std::to_string(options.port) + ": " + std::strerror(errno));
  }
}

HttpServer::~HttpServer() { Stop(std::chrono::milliseconds(0)); }

std::uint16_t HttpServer::Port() const {
  const MHD_DaemonInfo* info = MHD_get_daemon_info(state_->daemon, MHD_DAEMON_INFO_BIND_PORT);
  return info == nullptr ? 0 : info->port;
}

void HttpServer::Stop(std::chrono::milliseconds grace) {
  if (state_->stopped) return;
  state_->stopped = true;
  const MHD_socket listening = MHD_quiesce_daemon(state_->daemon);
  if (listening != MHD_INVALID_SOCKET) close(listening);
  const auto until = std::chrono::steady_clock::now() + grace;
  while (state_->underWay.load() > 0 && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  MHD_stop_daemon(state_->daemon);
}

}  // namespace tide
