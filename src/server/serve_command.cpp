/*
 * Defines the serve command and runs it: the options are read, a cache and a Site are built on the
 * stack, and ServeUntilStopped then blocks until a signal ends the server. The program's full
 * command table is the served commands with serve appended, while requests are looked up in the
 * shorter table.
 */
#include "server/serve_command.hpp"

#include <ctime>
#include <vector>

#include "command_kit/command_errors.hpp"
#include "server/serve_loop.hpp"
#include "server/serve_options.hpp"
#include "server/served_commands.hpp"
#include "server/station_pages.hpp"

namespace tide {

namespace {

constexpr std::string_view Usage =
    "Usage: tidepred serve [--listen ADDR:PORT] [--threads N] [--cache-mb M]\n"
    "\n"
    "The predictions over HTTP, and a page to look them up in a browser. The\n"
    "API under /api/v1/ answers as the commands do, with the same bytes:\n"
    "stations?q=&near=&kind=&limit=, stations/ID (a station's details),\n"
    "events, hourly, at, now and calendar (station=, from=, to=, step=, zone=,\n"
    "units=, datum=, with=, format=), graph.svg and graph.png. Bad requests get\n"
    "400 (404 for an unknown station, 413 beyond the limits) with a JSON error.\n"
    "STATION is a catalogue id or words, never a file of this machine.\n"
    "\n"
    "  --listen ADDR:PORT   where to listen (default 127.0.0.1:8080); an IPv6\n"
    "                       address in brackets ([::1]:8080)\n"
    "  --threads N          worker threads (default 4), each serving many\n"
    "                       connections\n"
    "  --cache-mb M         memory for the answers kept between requests\n"
    "                       (default 256): those for given dates, which never\n"
    "                       change\n"
    "\n"
    "Says where it listens on standard error. SIGTERM or SIGINT: the requests\n"
    "under way finish (at most 10 seconds), then it exits with status 0.\n";

// Whole days since 1970-01-01: 86399 seconds give 0, 86400 give 1. The Site holds this function
// and not its value, so a server running past midnight counts from the new day.
long TodayUtc() {
  return static_cast<long>(std::time(nullptr) / 86400);
}

int RunServe(std::span<const std::string> args, CommandOutput& output) {
  bool help = false;
  const ServeOptions options = ReadServeOptions(args, help);
  if (help) {
    output.results.Write(Usage);
    output.results.Flush();
    return ExitSuccess;
  }
  // Megabytes to bytes: 256 becomes 268435456. The cast comes before the shift because 65536
  // megabytes do not fit a 32-bit int. The Site points to this cache, so it has to outlive the
  // serving.
  ResponseCache cache(static_cast<std::size_t>(options.cacheMegabytes) << 20);
  const Site site{RunServedCall, MakeStationPages(), TodayUtc, &cache};
  ServeUntilStopped(options, site, [&output](std::string_view line) {
    output.messages.Write("tidepred serve: " + std::string(line) + "\n");
    // Flushed at once, since the command then waits for a signal and a buffered line could stay
    // unseen.
    output.messages.Flush();
  });
  return ExitSuccess;
}

}  // namespace

const CommandEntry& ServeCommand() {
  static const CommandEntry entry{"serve", "[--listen ADDR:PORT]",
                                  "the predictions over HTTP and a web page", Usage, RunServe};
  return entry;
}

std::span<const CommandEntry> ProgramCommandsWithServe() {
  // Built on the first call and kept until the process ends, so the returned span stays valid.
  static const std::vector<CommandEntry> commands = [] {
    std::vector<CommandEntry> all(ServedCommands().begin(), ServedCommands().end());
    all.push_back(ServeCommand());
    return all;
  }();
  return commands;
}

}  // namespace tide
