/*
 * Builds the HTML that goes inside the page template for the home page, a station search and one
 * station's day. Search reads the installed catalogue; Station opens one station, settles the day
 * in that station's zone and runs the events command in this process for the day's table. The
 * week's graph and the month's table are only addresses of the API, which the browser requests
 * separately. In a PageAnswer, main must already be HTML, while title and query stay plain text
 * because the caller escapes them.
 */
#include "server/station_pages.hpp"

#include <cstdio>
#include <optional>

#include "calendar/civil_date.hpp"
#include "catalogue/search_options.hpp"
#include "catalogue/station_search.hpp"
#include "cli/present_time.hpp"
#include "command_kit/html_text.hpp"
#include "server/served_commands.hpp"
#include "station_service/installed_catalogue.hpp"
#include "station_service/station_record.hpp"

namespace tide {

namespace {

constexpr std::size_t MostSearchResults = 50;

struct Example {
  const char* id;
  const char* name;
};
// Stations to start from: tide and current, three sources, two oceans.
constexpr Example Examples[] = {
    {"noaa/8443970", "Boston, Massachusetts"},
    {"noaa/9414290", "San Francisco, California"},
    {"ticon/822", "Brest, Brittany"},
    {"noaa/ACT6651", "Charleston Harbor (a current)"},
};

std::string DateText(const CivilDate& date) {
  // A date with a four-digit year takes 10 characters and the terminating zero.
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

std::optional<CivilDate> ReadPageDate(const std::string& text) {
  int year = 0;
  int month = 0;
  int day = 0;
  char end = 0;
  // The length test refuses short forms such as 2025-1-5, which sscanf alone would read. The final
  // %c picks up anything after the day, so 2025-1-5xy gives four matches instead of three.
  if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &end) != 3) {
    return std::nullopt;
  }
  // The month is tested first, so DaysInMonth is asked only about 1 to 12. 2025-02-29 is refused
  // here.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
    return std::nullopt;
  }
  return CivilDate{year, month, day};
}

// A link without a date means today, because Station takes an empty date for the current day.
std::string StationHref(std::string_view id, std::optional<CivilDate> date = std::nullopt) {
  std::string href = "/station/" + EscapeHtml(id);
  if (date) href += "?date=" + DateText(*date);
  return href;
}

// For use inside a query value, where the slash is written as %2F: noaa/8443970 becomes
// noaa%2F8443970.
std::string ApiStation(std::string_view id) {
  std::string out;
  for (const char c : id) out += c == '/' ? std::string("%2F") : std::string(1, c);
  return out;
}

// Takes plain text for both title and message. The message is escaped here because it becomes part
// of main; escaping the title too would do it twice.
PageAnswer ErrorPage(unsigned status, const std::string& title, const std::string& message) {
  return PageAnswer{status, title, "<p class=\"error\">" + EscapeHtml(message) + "</p>", ""};
}

PageAnswer Home() {
  std::string main =
      "<h1>Tides and currents</h1>\n"
      "<p>Heights of the tide and tidal currents predicted by the harmonic method for "
      "thousands of stations. Type a station, a place or an id above, or start from one of "
      "these:</p>\n<ul>\n";
  for (const Example& example : Examples) {
    main += "<li><a href=\"" + StationHref(example.id) + "\">" + EscapeHtml(example.name) +
            "</a></li>\n";
  }
  main += "</ul>\n";
  return PageAnswer{200, "tidepred: tides and currents", main, ""};
}

PageAnswer Search(const std::string& words) {
  if (words.empty()) return Home();
  StationOutcome<Catalogue> catalogue =
      OpenInstalledCatalogue("no catalogue to search", CatalogueContent::Descriptions);
  // A catalogue that does not open is no fault of the request, hence 503 and not 400.
  if (!catalogue.HasValue()) return ErrorPage(503, "Search", catalogue.Problem().message);
  StationQuery query;
  // The text goes in as one element, spaces included; it is not split here.
  query.words = {words};
  if (const std::optional<std::string> problem = SearchWordsProblem(query.words)) {
    PageAnswer answer = ErrorPage(400, "Search", *problem);
    // ErrorPage leaves the search box empty, so the words are put back for the visitor to correct.
    answer.query = words;
    return answer;
  }
  const std::vector<StationMatch> matches = FindStations(catalogue.Value(), query);
  std::string main = "<h1>Stations for “" + EscapeHtml(words) + "”</h1>\n";
  if (matches.empty()) {
    main += "<p>No station matches these words.</p>\n";
  } else {
    main += "<ul class=\"results\">\n";
    for (std::size_t k = 0; k < matches.size() && k < MostSearchResults; ++k) {
      const CatalogueStation& station = *matches[k].station;
      std::string place = station.locality;
      // The comma is added only between two parts that are there: a region without a locality
      // stands alone.
      if (!station.region.empty()) place += (place.empty() ? "" : ", ") + station.region;
      main += "<li><a href=\"" + StationHref(station.ShownId()) + "\">" +
              EscapeHtml(station.name) + "</a> " + EscapeHtml(place) + " " +
              EscapeHtml(station.country) + " <span class=\"id\">" +
              EscapeHtml(station.ShownId()) + ", " + std::string(KindName(station.kind)) +
              "</span></li>\n";
    }
    main += "</ul>\n";
    // The test also keeps the unsigned subtraction from wrapping. With 53 matches, 50 are listed
    // and the line says 3 more.
    if (matches.size() > MostSearchResults) {
      main += "<p>" + std::to_string(matches.size() - MostSearchResults) +
              " more match: add a word to narrow the search.</p>\n";
    }
  }
  return PageAnswer{200, "Stations for " + words, main, words};
}

std::string DayNavigation(std::string_view id, const CivilDate& day, const CivilDate& today) {
  // Counting in day numbers takes care of month and year ends: the day before 2025-03-01 comes out
  // as 2025-02-28.
  const std::int64_t days = DaysFromCivil(day);
  std::string nav = "<nav class=\"days\" aria-label=\"Days\">\n";
  nav += "<a href=\"" + StationHref(id, CivilFromDays(days - 1)) + "\" rel=\"prev\">&larr; " +
         DateText(CivilFromDays(days - 1)) + "</a>\n";
  // The form uses GET and names its field date, so choosing a day leads to the same kind of
  // address as the links beside it.
  nav += "<form method=\"get\" action=\"" + StationHref(id) +
         "\"><label for=\"date\" class=\"hidden-label\">Day</label><input id=\"date\" "
         "type=\"date\" name=\"date\" value=\"" +
         DateText(day) + "\"><button type=\"submit\">Show</button></form>\n";
  nav += "<a href=\"" + StationHref(id, CivilFromDays(days + 1)) + "\" rel=\"next\">" +
         DateText(CivilFromDays(days + 1)) + " &rarr;</a>\n";
  if (!(day == today)) nav += "<a href=\"" + StationHref(id) + "\">today</a>\n";
  return nav + "</nav>\n";
}

PageAnswer Station(const std::string& id, const std::string& dateText) {
  StationRequest request;
  request.zone = "auto";
  // The id comes from the request's address, so it may only name a catalogue station and not a
  // file on this machine.
  request.catalogueOnly = true;
  StationOutcome<StationRecord> opened = OpenStation(id, request);
  if (!opened.HasValue()) {
    const StationProblem& problem = opened.Problem();
    return ErrorPage(problem.unknownStation ? 404 : 400, "Station not found", problem.message);
  }
  const StationRecord& record = opened.Value();
  const ResolvedStation& station = record.station;
  // From here on the links, the command and the API addresses use the catalogue's own id where
  // there is one, so they stay with the station that was opened, whatever text led to it.
  const std::string shownId = station.catalogueId.value_or(id);
  // Today is taken in the station's zone, so around midnight it can differ from the UTC day that
  // limits API requests.
  const CivilDate today = DisplayToday(record.zone);
  // An empty text means today, while one that cannot be read leaves the day empty and ends in the
  // 400 below.
  std::optional<CivilDate> day = dateText.empty() ? std::optional<CivilDate>(today)
                                                  : ReadPageDate(dateText);
  if (!day) return ErrorPage(400, "Not a date", "date '" + dateText + "' is not YYYY-MM-DD");

  // Called directly and not through the API, so this table bypasses the response cache. The --
  // ends the options, which keeps an id that starts with a dash from being read as one.
  const CommandAnswer plain = RunServedCall(
      CommandCall{"events",
                  {"--format=html", "--quiet", "--with=sun,moon", "--", shownId, DateText(*day)},
                  "",
                  true});
  if (plain.exitStatus != 0) return ErrorPage(400, station.name, plain.error);

  // The section tag stays open at the end of this statement, so that the position can still be
  // added as attributes; the closing bracket follows after that.
  std::string main = "<section id=\"station\" data-id=\"" + EscapeHtml(shownId) +
                     "\" data-name=\"" + EscapeHtml(station.name) + "\" data-date=\"" +
                     DateText(*day) + "\" data-today=\"" + (*day == today ? "yes" : "no") + "\"";
  if (station.latitude && station.longitude) {
    // The longest position, -90.0000 with -180.0000, takes 52 characters and the terminating zero.
    char position[64];
    std::snprintf(position, sizeof position, " data-latitude=\"%.4f\" data-longitude=\"%.4f\"",
                  *station.latitude, *station.longitude);
    main += position;
  }
  main += ">\n<h1>" + EscapeHtml(station.name) + "</h1>\n";
  main += "<p class=\"meta\">" + EscapeHtml(shownId) + " &middot; times in " +
          EscapeHtml(record.zone.Description()) + "</p>\n";
  main += DayNavigation(shownId, *day, today);
  main += "<div class=\"grid\">\n<div>\n";
  if (*day == today) main += "<div id=\"now\" class=\"now\" aria-live=\"polite\"></div>\n";
  // The command was asked for HTML, so its output is joined as it is; escaping it would show the
  // tags as text.
  main += "<h2>" + DateText(*day) + "</h2>\n" + plain.output;
  // %2B stands for a plus sign, which form decoding would turn into a space, so the end is +7d,
  // seven days on. With a fixed start and such an end, AnswerNeverChanges lets the graph be kept.
  const std::string week = "/api/v1/graph.svg?station=" + ApiStation(shownId) +
                           "&amp;from=" + DateText(*day) + "&amp;to=%2B7d";
  main += "<h2>The week from " + DateText(*day) + "</h2>\n<figure class=\"graph\"><img src=\"" +
          week + "\" width=\"1200\" height=\"500\" alt=\"The tide at " + EscapeHtml(station.name) +
          " for the week from " + DateText(*day) + "\"></figure>\n";
  // The month is the first seven characters of the date: 2025-03-14 gives 2025-03. The link inside
  // the element leads to the table even when no script runs.
  main += "</div>\n<div>\n<h2>The month</h2>\n<div id=\"month\" class=\"month\"><p><a href=\"/api/v1/calendar?station=" +
          ApiStation(shownId) + "&amp;month=" + DateText(*day).substr(0, 7) +
          "&amp;format=html\">The month's table</a></p></div>\n";
  // Both elements leave the server empty and show nothing until something in the browser fills
  // them.
  main += "<h2>Nearby</h2>\n<div id=\"nearby\"></div>\n<div id=\"map\" class=\"map\"></div>\n";
  main += "</div>\n</div>\n</section>\n";
  return PageAnswer{200, station.name + " " + DateText(*day), main, ""};
}

}  // namespace

PageRenderer MakeStationPages() {
  return PageRenderer{Home, Search, Station};
}

}  // namespace tide
