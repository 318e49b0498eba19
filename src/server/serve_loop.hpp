#pragma once

#include <functional>
#include <string_view>

#include "server/serve_options.hpp"
#include "server/site.hpp"

namespace tide {

// Serves `site` until SIGTERM or SIGINT: says where it listens in one line
// through `say` (standard error), then, on the signal, stops taking
// connections, lets the requests under way finish (at most 10 seconds), and
// returns. Throws WorkFailure when it cannot listen. SIGTERM and SIGINT are
// blocked in every thread of the server, so that only the waiting thread
// takes them.
void ServeUntilStopped(const ServeOptions& options, const Site& site,
                       const std::function<void(std::string_view)>& say);

}  // namespace tide
