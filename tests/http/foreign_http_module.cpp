// A stand-in for the HTTP module of another build: its one function is there,
// but its calls say another program version.
#include <cstdint>

#include "http/http_calls.hpp"

namespace {

void* Start(const tide::HttpServerOptions&, tide::HttpAnswerer, std::uint16_t&, tide::HttpText) {
  return nullptr;
}

void Stop(void*, std::int64_t) {}

constexpr tide::HttpCalls Calls{tide::HttpCallsVersion, "0.0-another-build", Start, Stop};

}  // namespace

extern "C" __attribute__((visibility("default"))) const tide::HttpCalls* tide_http_calls() {
  return &Calls;
}
