#pragma once

#include <functional>
#include <string>

#include "http/http_server.hpp"
#include "server/api_request.hpp"
#include "server/response_cache.hpp"

namespace tide {

// What a command gave: its exit status, its standard output, and its error
// line (without the program's prefix) when it failed.
struct CommandAnswer {
  int exitStatus = 0;
  std::string output;
  std::string error;
  // The failure was that no catalogue station answers the words or the id.
  bool unknownStation = false;
};

// Runs a command as the command line would, into memory.
using CallRunner = std::function<CommandAnswer(const CommandCall&)>;

// The HTML of the pages that are more than the page's files: the home page,
// a search's results and a station's page, each the <main> of page.html with
// its title; `status` 404 for a station that is not in the catalogue.
struct PageAnswer {
  unsigned status = 200;
  std::string title;
  std::string main;
  std::string query;  // what the search box shows
};
struct PageRenderer {
  std::function<PageAnswer()> home;
  std::function<PageAnswer(const std::string& words)> search;
  std::function<PageAnswer(const std::string& id, const std::string& date)> station;
};

// What the server answers with: the commands, the pages, and today's date
// (days from 1970-01-01, UTC) for the span limits.
struct Site {
  CallRunner run;
  PageRenderer pages;
  std::function<long()> today;
  // Where the answers that never change are kept between requests; none:
  // every request is answered afresh.
  ResponseCache* cache = nullptr;
};

// Every request of the server: /api/v1/... (JSON errors with 400, 404 or
// 413, never a 500 for a request's own fault), /static/NAME (the page's
// files), /, /search?q= and /station/ID?date= (the pages), /healthz.
// Successful answers carry an ETag and Cache-Control, and a request that
// holds the tag gets 304.
HttpResponse AnswerRequest(const HttpRequest& request, const Site& site);

// {"error":"...","status":N} with its status.
HttpResponse JsonError(unsigned status, const std::string& message);

}  // namespace tide
