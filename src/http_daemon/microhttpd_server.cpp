/*
 * Runs the HTTP server on libmicrohttpd and passes each GET or HEAD to the program's answerer. For
 * a request the library calls BeginRequest with the URI as sent, then Answer, and EndRequest when
 * the request is over; the RequestRecord made by the first travels between them through
 * requestCls. All three share one ServerState, whose count of live records tells
 * StopMicrohttpdServer how long to wait. That state belongs to the caller as an opaque pointer
 * from a successful start until the stop, which frees it.
 */
#include "http_daemon/microhttpd_server.hpp"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <thread>

namespace tide {

namespace {

// What the library keeps for one request between its callbacks.
struct RequestRecord {
  std::string uri;  // as sent, with the query
  bool seen = false;
};

// One per running server, at a fixed address, because the library holds a raw pointer to it for
// its callbacks.
struct ServerState {
  HttpAnswerer answerer;
  // Set only when MHD_start_daemon returns, when worker threads may already be running, so the
  // callbacks do not read it.
  MHD_Daemon* daemon = nullptr;
  // Requests that have a record and have not ended; atomic because worker threads change it while
  // the stopping thread reads it.
  std::atomic<int> underWay{0};
};

struct ListenAddress {
  sockaddr_storage storage{};
  bool ipv6 = false;
};

// Takes numeric addresses only, IPv4 first and then IPv6; a host name gives nothing. The port is
// stored in network byte order.
std::optional<ListenAddress> ParseListenAddress(const std::string& address, std::uint16_t port) {
  ListenAddress listen;
  auto* v4 = reinterpret_cast<sockaddr_in*>(&listen.storage);
  if (inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
    v4->sin_port = htons(port);
    return listen;
  }
  // Cleared so that the IPv6 form starts from zeros, whatever the IPv4 attempt did to the same
  // storage.
  listen.storage = {};
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&listen.storage);
  if (inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(port);
    listen.ipv6 = true;
    return listen;
  }
  return std::nullopt;
}

void* BeginRequest(void* cls, const char* uri, MHD_Connection*) {
  auto* state = static_cast<ServerState*>(cls);
  // A request that cannot be kept (no memory) has no record, and its
  // connection is closed at its first answer.
  try {
    auto record = std::make_unique<RequestRecord>();
    record->uri = uri == nullptr ? "" : uri;
    // Counted only after the steps that can throw, so a failed request leaves no count behind that
    // EndRequest would not take off.
    state->underWay.fetch_add(1);
    // Ownership passes to the library's per-request pointer; EndRequest takes it back and deletes
    // it.
    return record.release();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void EndRequest(void* cls, MHD_Connection*, void** requestCls, MHD_RequestTerminationCode) {
  auto* record = static_cast<RequestRecord*>(*requestCls);
  // No record means BeginRequest did not count this request either, so there is nothing to
  // subtract.
  if (record == nullptr) return;
  delete record;
  *requestCls = nullptr;
  static_cast<ServerState*>(cls)->underWay.fetch_sub(1);
}

MHD_Result Queue(MHD_Connection* connection, const HttpResponse& answer) {
  // The library makes its own copy of the body, since the answer belongs to the caller and may be
  // gone before the bytes are sent.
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
  // Drops only this function's reference; a queued response is kept by the library until it has
  // been sent.
  MHD_destroy_response(response);
  return queued;
}

// The program's answer, queued while the program holds it.
struct PendingReply {
  MHD_Connection* connection = nullptr;
  // Stays MHD_NO when the answerer sends nothing, which makes Answer close the connection.
  MHD_Result result = MHD_NO;
};

// The context is a local of Answer, so the program must send before its answerer returns and must
// not keep the reply.
bool SendReply(void* context, const HttpResponse& response) {
  auto* pending = static_cast<PendingReply*>(context);
  pending->result = Queue(pending->connection, response);
  return pending->result == MHD_YES;
}

// Building the strings can throw, and an exception must not pass through the library's C code that
// called Answer; a failure closes the connection instead.
MHD_Result MethodNotAllowed(MHD_Connection* connection) {
  try {
    HttpResponse response;
    response.status = 405;
    response.contentType = "application/json";
    response.body = "{\"error\":\"only GET and HEAD are served\"}\n";
    response.headers.emplace_back("Allow", "GET, HEAD");
    return Queue(connection, response);
  } catch (const std::exception&) {
    return MHD_NO;
  }
}

MHD_Result Answer(void* cls, MHD_Connection* connection, const char*, const char* method,
                  const char*, const char*, std::size_t* uploadSize, void** requestCls) {
  auto* state = static_cast<ServerState*>(cls);
  auto* record = static_cast<RequestRecord*>(*requestCls);
  if (record == nullptr) return MHD_NO;
  const std::string_view verb = method == nullptr ? "" : method;
  if (verb != MHD_HTTP_METHOD_GET && verb != MHD_HTTP_METHOD_HEAD) {
    // A body is never read: the answer goes before it, and the connection
    // closes after it.
    *uploadSize = 0;
    return MethodNotAllowed(connection);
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
  // For "/a?b=1" the path is "/a" and the query "b=1". Without a '?' the mark is npos, so the path
  // is the whole URI.
  request.path = uri.substr(0, mark);
  request.query = mark == std::string_view::npos ? std::string_view() : uri.substr(mark + 1);
  const char* match =
      MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_IF_NONE_MATCH);
  request.ifNoneMatch = match == nullptr ? "" : match;
  // The request's views point into the record and the library's connection memory, so they hold
  // only during this call.
  PendingReply pending{connection};
  state->answerer.answer(state->answerer.closure, request, HttpReply{&pending, SendReply});
  return pending.result;
}

std::string CannotListen(const HttpServerOptions& options, int error) {
  return "cannot listen on " + options.address + ":" + std::to_string(options.port) + ": " +
         std::strerror(error);
}

}  // namespace

void* StartMicrohttpdServer(const HttpServerOptions& options, HttpAnswerer answerer,
                            std::uint16_t& port, HttpText problem) noexcept {
  try {
    std::optional<ListenAddress> listen = ParseListenAddress(options.address, options.port);
    if (!listen) {
      problem.Add("'" + options.address + "' is not an IPv4 or IPv6 address");
      return nullptr;
    }
    auto state = std::make_unique<ServerState>();
    // Set before the daemon starts, because a request may reach Answer before MHD_start_daemon has
    // returned.
    state->answerer = answerer;
    // The inter-thread channel (ITC) is what lets MHD_quiesce_daemon work while the library runs
    // its own threads.
    unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_ITC;
    if (listen->ipv6) flags |= MHD_USE_IPv6;
    // The options are variadic, so each value must have exactly the type its option reads, and
    // MHD_OPTION_END must close the list. The socket address already carries the port and takes
    // precedence over the port argument.
    state->daemon = MHD_start_daemon(
        flags, options.port, nullptr, nullptr, &Answer, state.get(),  //
        MHD_OPTION_SOCK_ADDR, reinterpret_cast<sockaddr*>(&listen->storage),
        MHD_OPTION_THREAD_POOL_SIZE, static_cast<unsigned>(options.threads),
        MHD_OPTION_CONNECTION_LIMIT, static_cast<unsigned>(options.connectionLimit),
        MHD_OPTION_PER_IP_CONNECTION_LIMIT, static_cast<unsigned>(options.perAddressLimit),
        MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(options.idleTimeoutSeconds),
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, options.requestMemoryBytes, MHD_OPTION_URI_LOG_CALLBACK,
        &BeginRequest, state.get(),                             //
        MHD_OPTION_NOTIFY_COMPLETED, &EndRequest, state.get(),  //
        MHD_OPTION_END);
    if (state->daemon == nullptr) {
      // errno is read at once, before building the message can change it.
      problem.Add(CannotListen(options, errno));
      return nullptr;
    }
    // Asks for the port really bound, which matters when the options gave 0 and the system chose
    // one.
    const MHD_DaemonInfo* info = MHD_get_daemon_info(state->daemon, MHD_DAEMON_INFO_BIND_PORT);
    port = info == nullptr ? 0 : info->port;
    // The caller now owns the state and must give it back to StopMicrohttpdServer exactly once.
    return state.release();
  } catch (const std::exception& error) {
    problem.Add(error.what());
  } catch (...) {
    problem.Add("the server could not start");
  }
  return nullptr;
}

void StopMicrohttpdServer(void* server, std::int64_t graceMilliseconds) noexcept {
  // Freed when this function returns, after the daemon has stopped, because requests cut off by
  // the stop still reach EndRequest, which uses the state.
  std::unique_ptr<ServerState> state(static_cast<ServerState*>(server));
  const MHD_socket listening = MHD_quiesce_daemon(state->daemon);
  if (listening != MHD_INVALID_SOCKET) close(listening);
  const auto until =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(graceMilliseconds);
  // Looks every 5 ms, so an idle server does not wait out its grace; a grace of 0 skips the wait
  // altogether.
  while (state->underWay.load() > 0 && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  MHD_stop_daemon(state->daemon);
}

}  // namespace tide
