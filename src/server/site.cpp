/*
 * Routes each request by its path to the API, the static files, the health check or the HTML
 * pages, and builds the whole response. An API request goes from query string to parameters to a
 * CommandCall, which is run only when the cache does not supply the answer. Pages come from the
 * site's renderer functions and are set into a template. SetCacheHeaders finishes the API answers,
 * files and pages and may turn them into a 304; JSON errors go round it.
 */
#include "server/site.hpp"

#include <variant>

#include "command_kit/json_text.hpp"
#include "http/query_string.hpp"
#include "command_kit/html_text.hpp"
#include "server/response_cache_headers.hpp"
#include "server/web_files.hpp"

namespace tide {

namespace {

// Predictions never change for the same question; a page that names "today"
// does, so it is kept for a short while only.
constexpr int PredictionMaxAge = 86400;
constexpr int PageMaxAge = 300;
constexpr int StaticMaxAge = 3600;

constexpr std::string_view ApiPrefix = "/api/v1/";
constexpr std::string_view StaticPrefix = "/static/";
constexpr std::string_view StationPrefix = "/station/";

void AddCommonHeaders(HttpResponse& response) {
  response.headers.emplace_back("X-Content-Type-Options", "nosniff");
}

std::string_view ContentTypeOfFile(std::string_view name) {
  if (name.ends_with(".css")) return "text/css; charset=utf-8";
  if (name.ends_with(".js")) return "text/javascript; charset=utf-8";
  if (name.ends_with(".json")) return "application/json";
  if (name.ends_with(".html")) return "text/html; charset=utf-8";
  // Browsers told not to sniff refuse this type for a script or style sheet, so a new kind of file
  // needs its own line above.
  return "application/octet-stream";
}

// Whether the answer is the same whenever it is asked: not the tide now, nor
// anything whose span or times count from today.
bool AnswerNeverChanges(std::string_view route, const QueryParameters& parameters) {
  if (route == "now") return false;
  if (route.starts_with("stations")) return true;
  // A missing time counts as now, and the word is looked for anywhere in the value, so now+3h is
  // not kept either.
  if (route == "at") return parameters.Find("time").value_or("now").find("now") == std::string_view::npos;
  if (route == "calendar") return parameters.Find("month").has_value();
  // The end may hold only digits, signs and the letters d, w and m: 2025-01-31 and +7d pass, today
  // does not. A missing end is empty and passes.
  const std::string_view to = parameters.Find("to").value_or("");
  return parameters.Find("from").has_value() &&
         to.find_first_not_of("0123456789-+dwm") == std::string_view::npos;
}

HttpResponse AnswerApi(std::string_view route, const HttpRequest& request, const Site& site) {
  const QueryReading reading = ReadQueryString(request.query);
  if (!reading.error.empty()) return JsonError(reading.tooLarge ? 413 : 400, reading.error);
  const std::variant<CommandCall, ApiRefusal> mapped =
      MapApiRequest(route, reading.parameters, site.today());
  if (const ApiRefusal* refusal = std::get_if<ApiRefusal>(&mapped)) {
    return JsonError(refusal->status, refusal->message);
  }
  const CommandCall& call = std::get<CommandCall>(mapped);
  HttpResponse response;
  // The cache holds bodies only, so the request is mapped to a call even when its answer is
  // already kept, and the type comes from there.
  response.contentType = call.contentType;
  const bool keep = site.cache != nullptr && AnswerNeverChanges(route, reading.parameters);
  // The query goes in as it was sent, so the same parameters in another order make a second entry.
  const std::string key = std::string(route) + "?" + std::string(request.query);
  // A true keep also means the cache pointer is not null, which both uses of it rely on.
  if (std::optional<std::string> kept = keep ? site.cache->Find(key) : std::nullopt) {
    response.body = std::move(*kept);
  } else {
    const CommandAnswer answer = site.run(call);
    if (answer.exitStatus != 0) {
      return JsonError(answer.unknownStation ? 404 : 400,
                       answer.error.empty() ? "the request could not be answered" : answer.error);
    }
    response.body = answer.output;
    // Failures have returned above, so errors are never kept. Two threads that miss the same key
    // both run the command, and the later Keep changes nothing.
    if (keep) site.cache->Keep(key, answer.output);
  }
  SetCacheHeaders(response, request.ifNoneMatch, PredictionMaxAge);
  return response;
}

HttpResponse AnswerStatic(std::string_view name, const HttpRequest& request) {
  // Names are looked up as they are: "../x" or "a/b" simply are no file.
  const std::optional<std::string> decoded = DecodePathSegment(name);
  // The template is refused by name, since sent raw it would show its unfilled marks. A name that
  // cannot be decoded ends in the same 404 as an unknown one.
  const std::optional<std::string_view> bytes =
      decoded && *decoded != "page.html" ? WebFile(*decoded) : std::nullopt;
  if (!bytes) return JsonError(404, "no such file");
  HttpResponse response;
  response.contentType = ContentTypeOfFile(*decoded);
  response.body = std::string(*bytes);
  SetCacheHeaders(response, request.ifNoneMatch, StaticMaxAge);
  return response;
}

// Replaces each {{name}} of the page template by its text.
std::string FillTemplate(std::string_view page, std::string_view name, std::string_view text) {
  std::string out(page);
  const std::string mark = "{{" + std::string(name) + "}}";
  // The search goes on behind the inserted text, so a text that contains the mark itself cannot
  // make this loop forever.
  for (std::size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + text.size())) {
    out.replace(at, mark.size(), text);
  }
  return out;
}

HttpResponse Page(const PageAnswer& answer, const HttpRequest& request) {
  // Without the template file the page is the bare main content.
  const std::string_view page = WebFile("page.html").value_or("{{main}}");
  std::string html = FillTemplate(page, "title", EscapeHtml(answer.title));
  html = FillTemplate(html, "query", EscapeHtml(answer.query));
  // This part is HTML already and goes in as it is, whereas title and query are plain text and are
  // escaped here.
  html = FillTemplate(html, "main", answer.main);
  HttpResponse response;
  // Has to be set before SetCacheHeaders, which leaves anything but a 200 alone: error pages get
  // no tag and never become a 304.
  response.status = answer.status;
  response.contentType = "text/html; charset=utf-8";
  response.body = std::move(html);
  SetCacheHeaders(response, request.ifNoneMatch, PageMaxAge);
  return response;
}

HttpResponse AnswerPage(std::string_view path, const HttpRequest& request, const Site& site) {
  const QueryReading reading = ReadQueryString(request.query);
  if (!reading.error.empty()) {
    return Page(PageAnswer{reading.tooLarge ? 413u : 400u, "Not understood",
                           "<p class=\"error\">This address could not be read.</p>", ""},
                request);
  }
  if (path == "/") return Page(site.pages.home(), request);
  if (path == "/search") {
    // A missing q becomes an empty string, for which Search gives the home page.
    return Page(site.pages.search(std::string(reading.parameters.Find("q").value_or(""))), request);
  }
  // The rest of the path is passed on whole, so /station/noaa/8443970 gives noaa/8443970. A bare
  // /station/, or an id that cannot be decoded, falls through to the 404 below.
  if (path.starts_with(StationPrefix) && path.size() > StationPrefix.size()) {
    const std::optional<std::string> id = DecodePathSegment(path.substr(StationPrefix.size()));
    if (id) {
      return Page(site.pages.station(*id, std::string(reading.parameters.Find("date").value_or(""))),
                  request);
    }
  }
  return Page(PageAnswer{404, "Not found", "<p class=\"error\">There is no such page.</p>", ""},
              request);
}

}  // namespace

HttpResponse JsonError(unsigned status, const std::string& message) {
  HttpResponse response;
  response.status = status;
  response.contentType = "application/json";
  response.body = "{\"error\":";
  // The quotes around the message come from this call: a 404 reads {"error":"no such
  // file","status":404}.
  AppendJsonString(response.body, message);
  response.body += ",\"status\":" + std::to_string(status) + "}\n";
  // Keeps browsers and proxies from repeating an error after its cause has gone.
  response.headers.emplace_back("Cache-Control", "no-store");
  return response;
}

HttpResponse AnswerRequest(const HttpRequest& request, const Site& site) {
  const std::string_view path = request.path;
  HttpResponse response;
  if (path.starts_with(ApiPrefix)) {
    const std::optional<std::string> route = DecodePathSegment(path.substr(ApiPrefix.size()));
    response = route ? AnswerApi(*route, request, site) : JsonError(400, "the path is not valid percent-encoded UTF-8");
  } else if (path.starts_with(StaticPrefix)) {
    response = AnswerStatic(path.substr(StaticPrefix.size()), request);
  } else if (path == "/healthz") {
    // Answered from constants, without a command or the catalogue; no-store makes each check reach
    // the server.
    response.contentType = "text/plain; charset=utf-8";
    response.body = "ok\n";
    response.headers.emplace_back("Cache-Control", "no-store");
  } else {
    response = AnswerPage(path, request, site);
  }
  // Added after the routing, so errors carry the header as well.
  AddCommonHeaders(response);
  return response;
}

}  // namespace tide
