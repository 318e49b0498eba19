// tidepred-http.so: the HTTP server over libmicrohttpd, a module that tidepred
// loads only for `tidepred serve`, so that the other commands start without
// libmicrohttpd and the GnuTLS libraries it brings. Its one exported function
// gives its calls; none throws.
#include "core/program_version.hpp"
#include "http/http_calls.hpp"
#include "http_daemon/microhttpd_server.hpp"

namespace {

constexpr tide::HttpCalls Calls{tide::HttpCallsVersion, tide::ProgramVersion.data(),
                                tide::StartMicrohttpdServer, tide::StopMicrohttpdServer};

}  // namespace

extern "C" __attribute__((visibility("default"))) const tide::HttpCalls* tide_http_calls() {
  return &Calls;
}
