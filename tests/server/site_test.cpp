// What the server answers, with the commands and pages stood in for by
// recording doubles: the statuses, errors and headers around them.

#include "server/site.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tide {
namespace {

// Stands in for running commands: it notes each call in order and gives the same answer to all of
// them until a test changes it. The default is a success, exit status 0 with a small JSON body.
struct Recorder {
  std::vector<CommandCall> calls;
  CommandAnswer answer{0, "{\"events\":[]}\n", "", false};
};

// The run function holds a reference to the recorder, so the recorder must outlive the site, and
// an answer changed later takes effect on the next request. The page functions return fixed text
// that shows which arguments reached them.
Site MakeSite(Recorder& recorder) {
  Site site;
  site.run = [&recorder](const CommandCall& call) {
    recorder.calls.push_back(call);
    return recorder.answer;
  };
  site.pages.home = [] { return PageAnswer{200, "Tides", "<p>home</p>", ""}; };
  site.pages.search = [](const std::string& words) {
    return PageAnswer{200, "Search " + words, "<p>results</p>", words};
  };
  site.pages.station = [](const std::string& id, const std::string& date) {
    // One id is known; others get a 404 from the page itself. The title "Boston <MA>" carries
    // characters that have to be escaped on the way into the page, while the body is ready HTML.
    if (id != "noaa/8443970") return PageAnswer{404, "Not found", "<p>none</p>", ""};
    return PageAnswer{200, "Boston <MA>", "<p>" + id + " " + date + "</p>", ""};
  };
  // Days since 1970-01-01: 57 years of 365 days are 20805, 14 leap days make 20819, and 4 more
  // days reach 5 January.
  site.today = [] { return 20823L; };  // 2027-01-05
  return site;
}

// Path, query and tag are passed as views, so the strings behind them must live until the request
// has been answered. The tag is what the client sends back to ask whether its copy is still good.
HttpRequest Get(std::string_view path, std::string_view query = "", std::string_view tag = "") {
  return HttpRequest{"GET", path, query, tag};
}

// Gives the first header of exactly this name, or an empty string when there is none, so a missing
// header and an empty one look alike.
std::string Header(const HttpResponse& response, const std::string& name) {
  for (const auto& [key, value] : response.headers) {
    if (key == name) return value;
  }
  return "";
}

TEST(AnswerRequest, RunsTheCommandOfAnApiRouteAndTagsItsAnswer) {
  Recorder recorder;
  const Site site = MakeSite(recorder);
  const HttpResponse response =
      AnswerRequest(Get("/api/v1/events", "station=noaa%2F8443970&from=2027-01-05"), site);
  EXPECT_EQ(response.status, 200u);
  EXPECT_EQ(response.body, "{\"events\":[]}\n");
  EXPECT_EQ(response.contentType, "application/json");
  ASSERT_EQ(recorder.calls.size(), 1u);
  EXPECT_EQ(recorder.calls[0].command, "events");
  const std::string tag = Header(response, "ETag");
  // 16 hexadecimal digits and the two quotes.
  EXPECT_EQ(tag.size(), 18u);
  EXPECT_EQ(Header(response, "Cache-Control"), "public, max-age=86400");
  EXPECT_EQ(Header(response, "X-Content-Type-Options"), "nosniff");

  // The same request with the tag just received: the body is unchanged, so its hash is too, and
  // the answer shrinks to a 304 without a body.
  const HttpResponse again =
      AnswerRequest(Get("/api/v1/events", "station=noaa%2F8443970&from=2027-01-05", tag), site);
  EXPECT_EQ(again.status, 304u);
  EXPECT_EQ(again.body, "");
}

TEST(AnswerRequest, RefusesBadRequestsWithAJsonErrorAndNeverRunsThem) {
  struct Case {
    std::string path;
    std::string query;
    unsigned status;
    std::string body;
  };
  // %FF can never occur in UTF-8, and %C0%AE is an overlong form of '.', which must be refused and
  // not decoded. The long query is 5002 bytes with its "q=", over the 4096 allowed. For static
  // files, %2F does not lead out of the folder, as the name is simply unknown, and page.html is
  // refused although the program holds it.
  const Case cases[] = {
      {"/api/v1/events", "station=x&station=y", 400,
       "{\"error\":\"parameter 'station' is given more than once\",\"status\":400}\n"},
      {"/api/v1/events", "station=%FF", 400,
       "{\"error\":\"parameter 'station' is not valid percent-encoded UTF-8\",\"status\":400}\n"},
      {"/api/v1/events", "q=" + std::string(5000, 'x'), 413,
       "{\"error\":\"the query is longer than 4096 bytes\",\"status\":413}\n"},
      {"/api/v1/events", "station=x&from=1000-01-01&to=9999-01-01", 413,
       "{\"error\":\"a span of at most 366 days is served; ask for a year at a time\","
       "\"status\":413}\n"},
      {"/api/v1/nothing", "", 404, "{\"error\":\"no such API route: 'nothing'\",\"status\":404}\n"},
      {"/api/v1/%C0%AE", "", 400,
       "{\"error\":\"the path is not valid percent-encoded UTF-8\",\"status\":400}\n"},
      {"/static/..%2F..%2Fetc%2Fpasswd", "", 404, "{\"error\":\"no such file\",\"status\":404}\n"},
      {"/static/page.html", "", 404, "{\"error\":\"no such file\",\"status\":404}\n"},
  };
  for (const Case& c : cases) {
    // A new recorder for each case, so that an empty call list proves this request was refused
    // before its command ran.
    Recorder recorder;
    const HttpResponse response = AnswerRequest(Get(c.path, c.query), MakeSite(recorder));
    EXPECT_EQ(response.status, c.status) << c.path << "?" << c.query.substr(0, 40);
    EXPECT_EQ(response.body, c.body) << c.path;
    EXPECT_EQ(response.contentType, "application/json") << c.path;
    EXPECT_EQ(Header(response, "Cache-Control"), "no-store") << c.path;
    EXPECT_TRUE(recorder.calls.empty()) << c.path;
  }
}

TEST(AnswerRequest, GivesACommandsFailureAsItsErrorLine) {
  Recorder recorder;
  // The flag at the end tells a station that was not found, answered with 404, from other
  // failures: the second answer has it false and exit status 2, and becomes a 400. In both, the
  // error text is what the client sees.
  recorder.answer = CommandAnswer{1, "", "no catalogue station matches 'zzzz'", true};
  const HttpResponse unknown = AnswerRequest(Get("/api/v1/events", "station=zzzz"), MakeSite(recorder));
  EXPECT_EQ(unknown.status, 404u);
  EXPECT_EQ(unknown.body,
            "{\"error\":\"no catalogue station matches 'zzzz'\",\"status\":404}\n");
  recorder.answer = CommandAnswer{2, "", "--units 'yards' is not ft or m", false};
  const HttpResponse usage =
      AnswerRequest(Get("/api/v1/events", "station=x&units=yards"), MakeSite(recorder));
  EXPECT_EQ(usage.status, 400u);
}

TEST(AnswerRequest, KeepsTheAnswersForGivenDatesAndAsksAgainForToday) {
  Recorder recorder;
  Site site = MakeSite(recorder);
  ResponseCache cache(1 << 20);
  site.cache = &cache;
  const std::string dated = "station=noaa%2F8443970&from=2027-01-05&to=%2B7d";
  // Three equal requests make one call. The status and content type are checked each time because
  // a kept answer has to bring them back along with its body.
  for (int k = 0; k < 3; ++k) {
    const HttpResponse response = AnswerRequest(Get("/api/v1/events", dated), site);
    EXPECT_EQ(response.status, 200u);
    EXPECT_EQ(response.body, "{\"events\":[]}\n");
    EXPECT_EQ(response.contentType, "application/json");
  }
  EXPECT_EQ(recorder.calls.size(), 1u);
  // Neither request is tied to a date: the first has no 'from' and so means today, the second asks
  // for now. Keeping them would give out stale answers, so the command runs each time.
  for (const auto& [path, query] : {std::pair{"/api/v1/events", "station=noaa%2F8443970"},
                                     std::pair{"/api/v1/at", "station=x&time=now"}}) {
    AnswerRequest(Get(path, query), site);
    AnswerRequest(Get(path, query), site);
  }
  AnswerRequest(Get("/api/v1/now", "station=x"), site);
  AnswerRequest(Get("/api/v1/now", "station=x"), site);
  // 1 call for the dated request, 2 * 2 for the pair in the loop and 2 for /now make 7. The
  // failing request, though dated, adds 2 more to reach 9.
  EXPECT_EQ(recorder.calls.size(), 7u);
  // A failure is never kept.
  recorder.answer = CommandAnswer{2, "", "bad", false};
  AnswerRequest(Get("/api/v1/events", "station=y&from=2027-01-05"), site);
  AnswerRequest(Get("/api/v1/events", "station=y&from=2027-01-05"), site);
  EXPECT_EQ(recorder.calls.size(), 9u);
}

TEST(AnswerRequest, ServesThePagesFilesAndPages) {
  Recorder recorder;
  const Site site = MakeSite(recorder);
  const HttpResponse script = AnswerRequest(Get("/static/app.js"), site);
  EXPECT_EQ(script.status, 200u);
  EXPECT_EQ(script.contentType, "text/javascript; charset=utf-8");
  EXPECT_NE(script.body.find("setUpSearch"), std::string::npos);

  const HttpResponse station = AnswerRequest(Get("/station/noaa%2F8443970", "date=2027-01-05"), site);
  EXPECT_EQ(station.status, 200u);
  EXPECT_EQ(station.contentType, "text/html; charset=utf-8");
  // The title is escaped, but the page's body on the next line goes in as it is. No "{{" may
  // remain, as that would be a placeholder of the template left unfilled.
  EXPECT_NE(station.body.find("<title>Boston &lt;MA&gt;</title>"), std::string::npos);
  EXPECT_NE(station.body.find("<p>noaa/8443970 2027-01-05</p>"), std::string::npos);
  EXPECT_EQ(station.body.find("{{"), std::string::npos);

  // The id itself contains a slash, so it has to be found both as %2F and as a plain path
  // separator.
  const HttpResponse slashes = AnswerRequest(Get("/station/noaa/8443970"), site);
  EXPECT_EQ(slashes.status, 200u);
  EXPECT_EQ(AnswerRequest(Get("/station/ticon/1"), site).status, 404u);

  const HttpResponse search = AnswerRequest(Get("/search", "q=%3Cscript%3E"), site);
  EXPECT_NE(search.body.find("value=\"&lt;script&gt;\""), std::string::npos);
  // Looks for the tag together with the quote that would close the attribute, so script tags
  // elsewhere in the page do not make the test fail.
  EXPECT_EQ(search.body.find("<script>\""), std::string::npos);
  EXPECT_EQ(AnswerRequest(Get("/nowhere"), site).status, 404u);
  EXPECT_EQ(AnswerRequest(Get("/healthz"), site).body, "ok\n");
}

}  // namespace
}  // namespace tide
