// The HTTP server over real loopback sockets: what reaches the handler, what
// never does, and that slow or stuck clients do not stop the others.

#include "http/http_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace tide {
namespace {

using namespace std::chrono_literals;

// A connection to the server from `source`, one of loopback's addresses, so
// that a test can be several clients at once.
int Connect(std::uint16_t port, const char* source = "127.0.0.1") {
  // The caller closes the descriptor returned; -1 means that binding or connecting failed. The
  // source port is left at 0, so the system picks a free one for each connection.
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in from{};
  from.sin_family = AF_INET;
  inet_pton(AF_INET, source, &from.sin_addr);
  if (bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0) {
    close(fd);
    return -1;
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// Sends `request` and reads until the server closes or `timeout` passes.
std::string Exchange(std::uint16_t port, const std::string& request,
                     std::chrono::milliseconds timeout = 5000ms, const char* source = "127.0.0.1") {
  const int fd = Connect(port, source);
  if (fd < 0) return "";
  std::size_t sent = 0;
  while (sent < request.size()) {
    // send may take only part of the request, hence the loop. MSG_NOSIGNAL turns a write to a
    // closed connection into an error return; without it SIGPIPE would end the test program. After
    // an error the reply is still read, as a server may answer and close before it has taken the
    // whole request.
    const ssize_t n = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += static_cast<std::size_t>(n);
  }
  std::string reply;
  const auto until = std::chrono::steady_clock::now() + timeout;
  char buffer[4096];
  while (std::chrono::steady_clock::now() < until) {
    pollfd p{fd, POLLIN, 0};
    // Waiting in slices of 50 ms lets the loop look at the deadline even when nothing arrives.
    if (poll(&p, 1, 50) <= 0) continue;
    const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    reply.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd);
  return reply;
}

// "Connection: close" makes the server end the connection after its reply, which ends the reading
// in Exchange without waiting out the 5 seconds.
std::string Get(std::uint16_t port, const std::string& target, const char* source = "127.0.0.1") {
  return Exchange(port, "GET " + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
                  5000ms, source);
}

// Port 0 lets the system choose a free port, which the tests then ask of Port(). Two threads are
// few beside the dozens of connections opened below, so a worker tied to one connection would soon
// be noticed.
HttpServerOptions AnyPort() {
  HttpServerOptions options;
  options.port = 0;
  options.threads = 2;
  return options;
}

// The brackets make empty parts visible: a request for /x with no query and no If-None-Match comes
// back as "GET [/x] [] []".
HttpResponse Echo(const HttpRequest& request) {
  HttpResponse response;
  response.contentType = "text/plain";
  response.body = std::string(request.method) + " [" + std::string(request.path) + "] [" +
                  std::string(request.query) + "] [" + std::string(request.ifNoneMatch) + "]";
  response.headers.emplace_back("ETag", "\"e1\"");
  return response;
}

// "%2F" and "+" must arrive undecoded: decoded too early, the slash inside the station's
// identifier could no longer be told from one that separates parts of a path.
TEST(HttpServer, HandsTheRawPathAndQueryToTheHandler) {
  HttpServer server(AnyPort(), Echo);
  ASSERT_NE(server.Port(), 0);
  const std::string reply = Get(server.Port(), "/api/v1/events?station=noaa%2F8443970&q=a+b");
  EXPECT_EQ(reply.rfind("HTTP/1.1 200", 0), 0u) << reply;
  EXPECT_NE(reply.find("Content-Type: text/plain"), std::string::npos) << reply;
  EXPECT_NE(reply.find("ETag: \"e1\""), std::string::npos) << reply;
  EXPECT_NE(reply.find("GET [/api/v1/events] [station=noaa%2F8443970&q=a+b] []"),
            std::string::npos)
      << reply;

  // The tag reaches the handler with its quotes, and the handler's body comes back even though the
  // tag matches the one Echo sends: the comparison is left to the handler.
  const std::string conditional = Exchange(
      server.Port(), "GET /x HTTP/1.1\r\nHost: x\r\nIf-None-Match: \"e1\"\r\nConnection: close\r\n\r\n");
  EXPECT_NE(conditional.find("GET [/x] [] [\"e1\"]"), std::string::npos) << conditional;
}

TEST(HttpServer, AnswersHeadWithoutABodyAndOtherMethodsWith405) {
  HttpServer server(AnyPort(), Echo);
  const std::string head =
      Exchange(server.Port(), "HEAD /x HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  EXPECT_EQ(head.rfind("HTTP/1.1 200", 0), 0u) << head;
  // Echo's body for this request would contain "HEAD [/x]", so its absence shows that only the
  // headers were sent.
  EXPECT_EQ(head.find("HEAD [/x]"), std::string::npos) << head;
  const std::string post = Exchange(
      server.Port(),
      "POST /x HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
  EXPECT_EQ(post.rfind("HTTP/1.1 405", 0), 0u) << post;
  EXPECT_NE(post.find("Allow: GET, HEAD"), std::string::npos) << post;
}

TEST(HttpServer, RefusesOversizedRequestsBeforeTheHandler) {
  // The handler runs on the server's threads, so the count is atomic. It is declared before the
  // server and so outlives it.
  std::atomic<int> calls{0};
  HttpServer server(AnyPort(), [&calls](const HttpRequest& r) {
    ++calls;
    return Echo(r);
  });
  // The request line alone is over the limit here, and either status is accepted for it; below,
  // the line is short and one header is too long, which must give 431.
  const std::string longLine = Get(server.Port(), "/" + std::string(100000, 'a'));
  EXPECT_TRUE(longLine.rfind("HTTP/1.1 414", 0) == 0 || longLine.rfind("HTTP/1.1 431", 0) == 0)
      << longLine.substr(0, 80);
  const std::string longHeader = Exchange(
      server.Port(), "GET /x HTTP/1.1\r\nHost: x\r\nX-Big: " + std::string(100000, 'b') +
                         "\r\nConnection: close\r\n\r\n");
  EXPECT_EQ(longHeader.rfind("HTTP/1.1 431", 0), 0u) << longHeader.substr(0, 80);
  // No particular answer is asked for, and no answer at all will do, so the wait is cut to 2
  // seconds. What counts is that there is no 200 and, below, no call of the handler.
  const std::string garbage = Exchange(server.Port(), "\x01\x02 nonsense\r\n\r\n", 2000ms);
  EXPECT_EQ(garbage.find("200 OK"), std::string::npos) << garbage;
  EXPECT_EQ(calls.load(), 0);
}

// Slowloris: clients that open connections and never finish their request.
// Each worker polls many connections, so fewer than the address's limit do
// not hold up a request of the same address; more than it are refused, and
// another address is still served; all are closed once idle for the timeout.
TEST(HttpServer, ServesOthersWhileManyClientsSendHalfARequest) {
  HttpServerOptions options = AnyPort();
  options.idleTimeoutSeconds = 2;
  options.perAddressLimit = 64;
  HttpServer server(options, Echo);
  std::vector<int> slow;
  const auto openHalf = [&](int count) {
    for (int k = 0; k < count; ++k) {
      const int fd = Connect(server.Port());
      ASSERT_GE(fd, 0);
      // The blank line that ends the headers is left out, so the server goes on waiting for the
      // rest.
      const std::string part = "GET /slow HTTP/1.1\r\nHost: x\r\n";
      send(fd, part.data(), part.size(), MSG_NOSIGNAL);
      slow.push_back(fd);
    }
  };
  // 60 held connections and the one that Get opens make 61, still within the limit of 64.
  openHalf(60);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Get(server.Port(), "/same").rfind("HTTP/1.1 200", 0), 0u);
  // 1.5 seconds is less than the idle timeout of 2, so the answer cannot have come only because
  // the slow connections were dropped first.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);

  // The system completes a connection before the server decides on it, so Connect still succeeds
  // for those over the limit. They are closed afterwards, which is why Exchange reads an empty
  // reply.
  openHalf(200);
  EXPECT_EQ(Get(server.Port(), "/over"), "");  // closed at once: over the address's limit
  EXPECT_EQ(Get(server.Port(), "/other", "127.0.0.2").rfind("HTTP/1.1 200", 0), 0u);

  // Longer than the idle timeout of 2 seconds, so that even the connections opened last have run
  // out of time.
  std::this_thread::sleep_for(3s);
  char byte = 0;
  int closed = 0;
  for (const int fd : slow) {
    pollfd p{fd, POLLIN, 0};
    // recv gives 0 for an orderly close and -1 for a reset, and both count as closed. A connection
    // that is still open has nothing to read, so poll times out and it is not counted.
    if (poll(&p, 1, 100) > 0 && recv(fd, &byte, 1, 0) <= 0) ++closed;
    close(fd);
  }
  EXPECT_EQ(closed, static_cast<int>(slow.size()));
}

// The wait for `entered` makes sure that Stop is called while the handler is running. The handler
// then sleeps for 500 ms, well inside the 5 seconds Stop is given, so the request has time to
// finish.
TEST(HttpServer, StopLetsTheRequestUnderWayFinish) {
  std::atomic<bool> entered{false};
  HttpServer server(AnyPort(), [&entered](const HttpRequest& r) {
    entered = true;
    std::this_thread::sleep_for(500ms);
    return Echo(r);
  });
  std::string reply;
  std::thread client([&] { reply = Get(server.Port(), "/long"); });
  while (!entered) std::this_thread::sleep_for(5ms);
  server.Stop(5000ms);
  // `reply` is written by the client's thread and may be read only after the join.
  client.join();
  EXPECT_EQ(reply.rfind("HTTP/1.1 200", 0), 0u) << reply;
  EXPECT_NE(reply.find("GET [/long]"), std::string::npos) << reply;
}

TEST(HttpServer, SaysWhyItCannotListen) {
  HttpServerOptions options = AnyPort();
  options.address = "not-an-address";
  // The failure comes from the constructor, so no server object is left to stop.
  EXPECT_THROW(HttpServer(options, Echo), std::runtime_error);
  // This server must stay alive through the attempt below, as it is what holds the port.
  HttpServer first(AnyPort(), Echo);
  HttpServerOptions same = AnyPort();
  same.port = first.Port();
  try {
    HttpServer second(same, Echo);
    // Reached only if the constructor did not throw; without it the test would pass when nothing
    // was refused.
    ADD_FAILURE() << "a second server listened on the same port";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("cannot listen on 127.0.0.1:"), std::string::npos)
        << error.what();
  }
}

}  // namespace
}  // namespace tide
