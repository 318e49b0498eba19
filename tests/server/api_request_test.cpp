// Which command an API request runs, with which arguments, and what is
// refused before any command runs.

#include "server/api_request.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "calendar/civil_date.hpp"

namespace tide {
namespace {

// A fixed day in place of the clock, so that requests which leave out 'from', or give a span such
// as +32d, map the same way whenever the tests run.
const long Today = static_cast<long>(DaysFromCivil(CivilDate{2027, 1, 5}));

// Reads a query the way a request's would be read, percent-decoding included. A query that does
// not parse is reported here with its text, so a typing mistake in a table is not taken for a
// wrong mapping.
QueryParameters Query(const std::string& text) {
  const QueryReading reading = ReadQueryString(text);
  EXPECT_EQ(reading.error, "") << text;
  return reading.parameters;
}

TEST(MapApiRequest, GivesTheCommandLineOfTheRequest) {
  struct Case {
    std::string route;
    std::string query;
    std::vector<std::string> args;  // the command's name first
    std::string contentType;
  };
  // In a query a bare '+' stands for a space, so a span is written %2B7d to arrive as "+7d", while
  // "woods+hole" becomes two words and so two operands. The third events case has 'to' without
  // 'from', and the gap is filled with the word "today", because the operands are told apart by
  // position. Options come in a fixed order ahead of "--", which stays even when no operand
  // follows, as in the 'near' case.
  const Case cases[] = {
      {"events", "station=noaa/8443970&from=2027-01-05",
       {"events", "--format=json", "--quiet", "--", "noaa/8443970", "2027-01-05"},
       "application/json"},
      {"events", "station=Boston&from=2027-01-05&to=%2B7d&zone=utc&format=csv",
       {"events", "--format=csv", "--quiet", "--utc", "--", "Boston", "2027-01-05", "+7d"},
       "text/csv; charset=utf-8"},
      {"events", "station=ticon/822&to=2027-01-06&zone=Europe/Paris&units=ft",
       {"events", "--format=json", "--quiet", "--zone=Europe/Paris", "--units=ft", "--",
        "ticon/822", "today", "2027-01-06"},
       "application/json"},
      {"events", "station=x&zone=standard&mark=-1.5&format=ics",
       {"events", "--format=ics", "--quiet", "--standard-time", "--mark=-1.5", "--", "x"},
       "text/calendar; charset=utf-8"},
      {"hourly", "station=x&from=2027-01-05&to=%2B2d&step=30m",
       {"hourly", "--format=json", "--quiet", "--step=30m", "--", "x", "2027-01-05", "+2d"},
       "application/json"},
      {"at", "station=x&time=2027-01-05T10:00,2027-01-05T11:30",
       {"at", "--format=json", "--quiet", "--", "x", "2027-01-05T10:00", "2027-01-05T11:30"},
       "application/json"},
      {"now", "station=noaa/8443970", {"now", "--format=json", "--quiet", "--", "noaa/8443970"},
       "application/json"},
      {"calendar", "station=x&month=2027-02",
       {"calendar", "--format=html", "--quiet", "--", "x", "2027-02"}, "text/html; charset=utf-8"},
      {"calendar", "station=x&month=2027-02&format=ics",
       {"calendar", "--format=ics", "--quiet", "--", "x", "2027-02"},
       "text/calendar; charset=utf-8"},
      {"stations", "q=woods+hole&kind=tide&limit=5",
       {"stations", "--format=json", "--kind=tide", "--limit=5", "--", "woods", "hole"},
       "application/json"},
      {"stations", "near=-33.86,151.21",
       {"stations", "--format=json", "--near=-33.86,151.21", "--"}, "application/json"},
      {"stations/noaa/8443970", "", {"about", "--format=json", "--", "noaa/8443970"},
       "application/json"},
      {"graph.svg", "station=x&from=2027-01-05&to=%2B7d&width=800&dark=1",
       {"graph", "--output=-", "--format=svg", "--quiet", "--width=800", "--dark", "--", "x",
        "2027-01-05", "+7d"},
       "image/svg+xml"},
      {"graph.png", "station=x", {"graph", "--output=-", "--format=png", "--quiet", "--", "x"},
       "image/png"},
  };
  for (const Case& c : cases) {
    const auto mapped = MapApiRequest(c.route, Query(c.query), Today);
    // The message after << is evaluated only when the assertion fails, that is when the variant
    // holds the refusal; otherwise std::get<ApiRefusal> would throw.
    ASSERT_TRUE(std::holds_alternative<CommandCall>(mapped))
        << c.route << "?" << c.query << ": " << std::get<ApiRefusal>(mapped).message;
    const CommandCall& call = std::get<CommandCall>(mapped);
    // The command's name is put in front of its arguments so that one comparison covers both,
    // including their order and the absence of extras.
    std::vector<std::string> all{call.command};
    all.insert(all.end(), call.args.begin(), call.args.end());
    EXPECT_EQ(all, c.args) << c.route << "?" << c.query;
    EXPECT_EQ(call.contentType, c.contentType) << c.route;
    EXPECT_TRUE(call.catalogueOnly);
  }
}

// A value that starts with '-' is never read as an option: options carry
// their values after '=', operands come after "--".
TEST(MapApiRequest, NoValueBecomesAnOption) {
  const auto mapped = MapApiRequest("events", Query("station=-o&to=--help"), Today);
  ASSERT_TRUE(std::holds_alternative<ApiRefusal>(mapped));  // 'to' is no date nor span
  // The '+' decodes to a space, so the search words are "--output" and "/tmp/x". Unlike the
  // request above, this one is accepted: free words may look like options as long as they stay
  // behind the "--".
  const auto words = MapApiRequest("stations", Query("q=--output+/tmp/x"), Today);
  ASSERT_TRUE(std::holds_alternative<CommandCall>(words));
  const std::vector<std::string>& args = std::get<CommandCall>(words).args;
  // Finds the first "--", the point where options end. If a word were placed ahead of it, the list
  // compared below would come out shorter and the test would fail.
  const auto dashes = std::find(args.begin(), args.end(), "--");
  ASSERT_NE(dashes, args.end());
  EXPECT_EQ(std::vector<std::string>(dashes + 1, args.end()),
            (std::vector<std::string>{"--output", "/tmp/x"}));
}

TEST(MapApiRequest, RefusesWithTheStatusAndALineNamingTheParameter) {
  struct Case {
    std::string route;
    std::string query;
    unsigned status;
    std::string message;
  };
  // Status 400 marks a parameter that is missing, unknown or malformed, 404 an unknown route, and
  // 413 a request that is understood but asks for too much. The limits are met from just outside
  // where it matters: +367d against 366 days, +32d against 31. For hourly values the count decides
  // and not the days: 31 days at one-minute steps are 31 * 1440 = 44640 values, over 10000, though
  // the span itself is within 366 days. The year 12026 must be refused as no date, not cut to four
  // digits.
  const Case cases[] = {
      {"tides", "", 404, "no such API route: 'tides'"},
      {"events", "", 400, "parameter 'station' is needed: a catalogue id or words"},
      {"events", "station=x&output=/tmp/x", 400,
       "parameter 'output' is not one of /api/v1/events's: station, from, to, zone, units, "
       "datum, with, mark, format"},
      {"events", "station=x&format=png", 400, "parameter 'format' must be one of: json, csv, ics"},
      {"events", "station=x&from=2027-02-30", 400, "parameter 'from' is not a date (YYYY-MM-DD)"},
      {"events", "station=x&from=tomorrow", 400, "parameter 'from' is not a date (YYYY-MM-DD)"},
      {"events", "station=x&from=2027-01-05&to=2026-01-01", 400,
       "parameter 'to' is before 'from'"},
      {"events", "station=x&from=2027-01-01&to=12026-01-01", 400,
       "parameter 'to' is not a date (YYYY-MM-DD) nor a span (+7d, +2w, +1m)"},
      {"events", "station=x&from=2027-01-01&to=%2B367d", 413,
       "a span of at most 366 days is served; ask for a year at a time"},
      {"events", "station=x&from=2000-01-01&to=9999-12-31", 413,
       "a span of at most 366 days is served; ask for a year at a time"},
      {"hourly", "station=x&from=2027-01-01&to=%2B31d&step=1m", 413,
       "at most 10000 values are served; ask for a shorter span or a longer step"},
      {"graph.svg", "station=x&to=%2B32d", 413, "a graph of at most 31 days is served"},
      {"graph.png", "station=x&width=100000", 413,
       "parameter 'width' must be a whole number of pixels up to 4000"},
      {"graph.png", "station=x&dark=no", 400, "parameter 'dark' takes no value (or 1, true)"},
      {"stations", "limit=0", 400, "parameter 'limit' must be a whole number from 1 to 200"},
      {"stations", "limit=100000", 400, "parameter 'limit' must be a whole number from 1 to 200"},
      {"at", "station=x", 400, "parameter 'time' is needed: one or more date-times, comma-separated"},
      {"stations/noaa/8443970", "from=2027-01-01", 400, "a station's details take no parameters"},
  };
  // The whole message is compared, because it is what the client gets to read: it names the
  // parameter at fault and, for an unknown one, lists those the route takes in their order.
  for (const Case& c : cases) {
    const auto mapped = MapApiRequest(c.route, Query(c.query), Today);
    ASSERT_TRUE(std::holds_alternative<ApiRefusal>(mapped)) << c.route << "?" << c.query;
    EXPECT_EQ(std::get<ApiRefusal>(mapped).status, c.status) << c.route << "?" << c.query;
    EXPECT_EQ(std::get<ApiRefusal>(mapped).message, c.message) << c.route << "?" << c.query;
  }
  std::string times = "station=x&time=";
  // The loop includes k == MaxAtTimes, so the list holds MaxAtTimes + 1 entries, one too many. The
  // comma after the last one does not matter to the result, as the list is over the limit whether
  // or not an empty entry is counted.
  for (int k = 0; k <= MaxAtTimes; ++k) times += "now,";
  const auto many = MapApiRequest("at", Query(times), Today);
  ASSERT_TRUE(std::holds_alternative<ApiRefusal>(many));
  EXPECT_EQ(std::get<ApiRefusal>(many).status, 413u);
}

}  // namespace
}  // namespace tide
