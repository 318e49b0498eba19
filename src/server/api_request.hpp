#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "http/query_string.hpp"

namespace tide {

// What an API request asks for, as the command line would be asked: the
// command's name and its arguments, so that the answer is the command's own,
// byte for byte. Every argument comes from a parameter that the route names;
// none can be an option the route does not give (values never start with
// '-' where an option could be read), nor a file: `station` is a catalogue id
// or words (`catalogueOnly`), never a path on the server.
struct CommandCall {
  std::string command;
  std::vector<std::string> args;
  std::string contentType;
  bool catalogueOnly = true;
};

// A request refused before any command runs: 400 for what cannot be read or
// is not allowed, 404 for an unknown route, 413 for a request over the
// server's limits. `message` is one line naming the parameter.
struct ApiRefusal {
  unsigned status = 400;
  std::string message;
};

// The server's limits beyond the command line's own, so that one request
// costs a bounded time and memory.
inline constexpr int MaxEventDays = 366;
inline constexpr int MaxHourlyValues = 10000;
inline constexpr int MaxGraphDays = 31;
inline constexpr int MaxAtTimes = 100;
inline constexpr int MaxStationsLimit = 200;
inline constexpr int MaxPicturePixels = 4000;

// The command call for an API route (the path after /api/v1/, decoded:
// "events", "stations", "stations/noaa/8443970", "graph.svg", ...) and its
// query parameters. `today` is the day FROM defaults to, as days from
// 1970-01-01, for the span limits.
std::variant<CommandCall, ApiRefusal> MapApiRequest(std::string_view route,
                                                    const QueryParameters& parameters,
                                                    long today);

}  // namespace tide
