#pragma once

#include <cstdint>

#include "http/http_calls.hpp"

namespace tide {

// The server of the HTTP module over libmicrohttpd, as HttpCalls states it:
// an internal polling thread and a pool of worker threads, each polling many
// connections with epoll; the options' limits passed to the library, which
// refuses what is over them before any answer is asked for. Neither throws.
void* StartMicrohttpdServer(const HttpServerOptions& options, HttpAnswerer answerer,
                            std::uint16_t& port, HttpText problem) noexcept;
void StopMicrohttpdServer(void* server, std::int64_t graceMilliseconds) noexcept;

}  // namespace tide
