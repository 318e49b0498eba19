#include "catalogue/station_name_line.hpp"

#include <algorithm>
#include <cctype>
#include <vector>

#include "catalogue/text_folding.hpp"

namespace tide {

namespace {

bool IsCurrent(const CatalogueStation& station) {
  return station.kind == CatalogueKind::Current;
}

bool AllLetters(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
  });
}

// Words joined by single blanks, without the characters a name line should
// not hold: parentheses (the id's are added after), double quotes, control
// characters (a line end or byte 26 would end the name or the file).
std::string CleanWords(std::string_view text) {
  std::string clean;
  for (const char c : text) {
    const bool control = static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    const bool blank = control || c == ' ' || c == '(' || c == ')' || c == '"';
    if (blank && (clean.empty() || clean.back() == ' ')) continue;
    clean += blank ? ' ' : c;
  }
  if (!clean.empty() && clean.back() == ' ') clean.pop_back();
  return clean;
}

// What follows the name: " MA", " MA CURRENT".
std::string Tail(const CatalogueStation& station) {
  const std::string region =
      AllLetters(station.regionCode) ? station.regionCode : CleanWords(station.region);
  std::string tail = region.empty() ? "" : " " + region;
  if (IsCurrent(station)) tail += " CURRENT";
  return UpperCodePage437(tail);
}

// The TICON site of "name_slug-SITE-country-provider", or empty.
std::string TiconSite(const CatalogueStation& station) {
  if (!station.id.starts_with("ticon/")) return {};
  const std::string_view id = station.SourceStationId();
  const std::size_t provider = id.rfind('-');
  if (provider == std::string_view::npos || provider == 0) return {};
  const std::size_t country = id.rfind('-', provider - 1);
  if (country == std::string_view::npos || country == 0) return {};
  const std::size_t site = id.rfind('-', country - 1);
  if (site == std::string_view::npos) return {};
  return std::string(id.substr(site + 1, country - site - 1));
}

// The id in parentheses: the whole source id first, then its short form.
std::vector<std::string> IdForms(const CatalogueStation& station) {
  std::vector<std::string> forms{CleanWords(station.SourceStationId())};
  const std::string site = CleanWords(TiconSite(station));
  if (!site.empty()) forms.push_back(site);
  for (std::string& form : forms) form = UpperCodePage437(" (" + form + ")");
  return forms;
}

// The leading words of text that fit in room characters; a first word that
// does not fit, cut.
std::string WordsWithin(const std::string& text, std::size_t room) {
  if (text.size() <= room) return text;
  const std::size_t blank = text.rfind(' ', room);
  if (blank != std::string::npos && blank > 0) return text.substr(0, blank);
  return text.substr(0, room);
}

}  // namespace

std::string StationNameLine(const CatalogueStation& station) {
  const std::string name = UpperCodePage437(CleanWords(station.name));
  const std::string tail = Tail(station);
  const std::vector<std::string> ids = IdForms(station);
  for (const std::string& id : ids) {
    if (name.size() + tail.size() + id.size() <= StationNameWidth) return name + tail + id;
  }
  const std::string& id = ids.back();
  if (tail.size() + id.size() < StationNameWidth) {
    return WordsWithin(name, StationNameWidth - tail.size() - id.size()) + tail + id;
  }
  // A region and an id that leave no room for a name: only a cut fits.
  return (name + tail + id).substr(0, StationNameWidth);
}

}  // namespace tide
