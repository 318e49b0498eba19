/*
 * Checks how the HTTP module is loaded from a shared object: which files are refused and in what
 * words, and that the build's own module is found and its calls can be used. Refusals are read as
 * text through LoadProblem, and the last test goes through the table of calls to see how a failed
 * start is reported.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "http/http_calls.hpp"

namespace tide {
namespace {

// An empty string means the file was loaded. An exception that is not a runtime_error passes
// through and fails the test.
std::string LoadProblem(const std::filesystem::path& path) {
  try {
    LoadHttpCallsFrom(path);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "";
}

TEST(LoadHttpCallsFrom, RefusesAFileThatIsNotASharedObjectInOneLine) {
  // mkdtemp writes the chosen name over the X's, so this must be an array and not a pointer to a
  // literal.
  char folder[] = "/tmp/tide-module-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::filesystem::path path = std::filesystem::path(folder) / HttpModuleName;
  std::ofstream(path) << "not a shared object\n";
  const std::string problem = LoadProblem(path);
  std::filesystem::remove_all(folder);
  EXPECT_EQ(problem.rfind("cannot load the HTTP module: ", 0), 0u) << problem;
  EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
}

TEST(LoadHttpCallsFrom, RefusesASharedObjectWithoutTheCalls) {
  // The C library is a shared object, but no HTTP module.
  EXPECT_EQ(LoadProblem("libc.so.6"),
            "the HTTP module libc.so.6 is not this program's: install tidepred again");
}

// The foreign module gives the right HttpCallsVersion but another program version, so a matching
// table layout alone is not enough to be accepted.
TEST(LoadHttpCallsFrom, RefusesTheModuleOfAnotherBuild) {
  const std::string path = TIDE_FOREIGN_HTTP_MODULE;
  EXPECT_EQ(LoadProblem(path),
            "the HTTP module " + path + " is not this program's: install tidepred again");
}

TEST(LoadHttpCalls, FindsTheBuildFoldersModule) {
  const HttpCalls& calls = LoadHttpCalls();
  EXPECT_EQ(calls.version, HttpCallsVersion);
  EXPECT_NE(calls.start, nullptr);
  EXPECT_NE(calls.stop, nullptr);
}

// What the module says when it cannot listen comes back as the caller's own
// text, and no server is handed back.
TEST(HttpCallsStart, SaysInOneLineWhyItCannotListen) {
  const HttpCalls& calls = LoadHttpCalls();
  HttpServerOptions options;
  // An IPv6 address may shorten only one run of zeros to "::", so two of them make it invalid.
  options.address = "::1::2";
  options.port = 0;
  std::string problem;
  // Any value but 0 would do: it must still be there after the failed start.
  std::uint16_t port = 7;
  // The module hands over bytes and a length, and the caller's own function appends them to the
  // caller's string, reached through the closure pointer.
  const HttpText text{&problem, [](void* closure, const char* data, std::size_t size) {
                        static_cast<std::string*>(closure)->append(data, size);
                      }};
  const HttpAnswerer answerer{nullptr, [](void*, const HttpRequest&, HttpReply) {}};
  EXPECT_EQ(calls.start(options, answerer, port, text), nullptr);
  EXPECT_EQ(problem, "'::1::2' is not an IPv4 or IPv6 address");
  EXPECT_EQ(port, 7);
}

}  // namespace
}  // namespace tide
