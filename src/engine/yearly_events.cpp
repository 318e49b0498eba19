#include "engine/yearly_events.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <utility>

#include "calendar/civil_date.hpp"
#include "engine/span_events.hpp"

namespace tide {

namespace {

constexpr double HoursPerDay = 24;

bool IsSlackWater(const TideEvent& e) {
  return IsSlack(e.kind);
}

bool Earlier(const TideEvent& a, const TideEvent& b) {
  return a.time < b.time;
}

const TideEvent* LastTurningPoint(const std::vector<TideEvent>& events) {
  for (auto e = events.rbegin(); e != events.rend(); ++e)
    if (!IsSlackWater(*e)) return &*e;
  return nullptr;
}

const TideEvent* FirstTurningPoint(const std::vector<TideEvent>& events) {
  for (const TideEvent& e : events)
    if (!IsSlackWater(e)) return &e;
  return nullptr;
}

// The events of `next` (a year's own, from its New Year on) after those of
// `joined` (ending before that New Year), mended where the two cases disagree
// about an event within minutes of it. `spill` are the earlier year's events
// at or after the New Year (its walk's overrun).
void JoinYear(std::vector<TideEvent>& joined, std::vector<TideEvent> next,
              const std::vector<TideEvent>& spill) {
  const TideEvent* last = LastTurningPoint(joined);
  const TideEvent* first = FirstTurningPoint(next);
  if (last && first && IsMaximum(last->kind) == IsMaximum(first->kind)) {
    const TideEvent* missed = FirstTurningPoint(spill);
    if (missed && IsMaximum(missed->kind) != IsMaximum(last->kind) && missed->time < first->time) {
      // Each case put the turning point on the other's side: the earlier's.
      for (const TideEvent& e : spill) {
        next.push_back(e);
        if (&e == missed) break;
      }
    } else {
      // Both cases put it on their own side: the later's copy goes, with the
      // slack water its case found before it.
      next.erase(next.begin(), next.begin() + (first - next.data()) + 1);
    }
    std::stable_sort(next.begin(), next.end(), Earlier);
  }
  // Slack water between the turning points around New Year: at most one, and
  // one where the current turns between them.
  const std::size_t seam = joined.size();
  joined.insert(joined.end(), next.begin(), next.end());
  if (seam == 0) return;
  std::size_t before = seam;
  while (before > 0 && IsSlackWater(joined[before - 1])) --before;
  std::size_t after = seam;
  while (after < joined.size() && IsSlackWater(joined[after])) ++after;
  if (after - before > 1) {
    joined.erase(joined.begin() + static_cast<std::ptrdiff_t>(before) + 1,
                 joined.begin() + static_cast<std::ptrdiff_t>(after));
  } else if (after == before && before > 0 && after < joined.size()) {
    const bool turns = (joined[before - 1].value > 0) != (joined[after].value > 0);
    const auto slack = std::find_if(spill.begin(), spill.end(), IsSlackWater);
    if (turns && slack != spill.end() && slack->time < joined[after].time &&
        slack->time > joined[before - 1].time) {
      joined.insert(joined.begin() + static_cast<std::ptrdiff_t>(after), *slack);
    }
  }
}

// How far before New Year a span's first year is listed when the span goes on
// into the next year, so that its last turning point before New Year, where
// the years are joined, is among them.
constexpr double SeamLead = 48;  // hours
// Listed a little before `from`, so that an event at `from` on the command
// line's axis is among them whatever the rounding of the model's own axis.
constexpr double ListingLead = 1;  // hours

// The first year of a span: its events from shortly before `from` (from its
// New Year when that is later); from earlier when the span goes on past New
// Year, and from New Year itself when that leaves no turning point before it.
std::vector<TideEvent> FirstYearWalk(const YearWalk& walk, int year, double from, double until,
                                     bool joinsNext) {
  const double yearStart = UtcYearStart(year);
  const double newYear = UtcYearStart(year + 1);
  double listFrom = from - ListingLead;
  if (joinsNext) listFrom = std::fmin(listFrom, newYear - SeamLead);
  if (!(listFrom > yearStart)) return walk(year, yearStart, until);
  std::vector<TideEvent> events = walk(year, listFrom, until);
  if (!joinsNext) return events;
  const bool turnsBefore = std::any_of(events.begin(), events.end(), [newYear](const TideEvent& e) {
    return !IsSlackWater(e) && e.time < newYear;
  });
  return turnsBefore ? events : walk(year, yearStart, until);
}

}  // namespace

int UtcYearOf(double t) {
  const auto days = static_cast<std::int64_t>(std::floor(t / HoursPerDay));
  return CivilFromDays(days).year;
}

double UtcYearStart(int year) {
  return static_cast<double>(DaysFromCivil(CivilDate{year, 1, 1})) * HoursPerDay;
}

std::vector<TideEvent> JoinYearWalks(double from, double to, const YearWalk& walk) {
  std::vector<TideEvent> listed;
  JoinYearWalks(from, to, walk, [&listed](std::span<const TideEvent> part) {
    listed.insert(listed.end(), part.begin(), part.end());
  });
  return listed;
}

void JoinYearWalks(double from, double to, const YearWalk& walk,
                   const TideModel::EventParts& take) {
  if (!(from < to)) return;
  SpanCut cut(from, to);
  // A span that ends at New Year needs nothing of the year it ends at: the
  // turning point after it is the earlier year's overrun.
  const int lastYear = UtcYearOf(std::nextafter(to, from));
  // The joined events not yet handed on: from the last turning point on,
  // which (with the slack water after it) the next year's join may mend.
  std::vector<TideEvent> joined;
  std::vector<TideEvent> spill;
  for (int year = UtcYearOf(from);; ++year) {
    const double newYear = UtcYearStart(year + 1);
    const double until = std::fmin(to, newYear);
    std::vector<TideEvent> events;
    if (joined.empty() && spill.empty()) {
      events = FirstYearWalk(walk, year, from, until, year < lastYear);
    } else {
      events = walk(year, UtcYearStart(year), until);
    }
    const auto split = std::find_if(events.begin(), events.end(),
                                    [newYear](const TideEvent& e) { return e.time >= newYear; });
    std::vector<TideEvent> own(events.begin(), split);
    JoinYear(joined, std::move(own), spill);
    spill.assign(split, events.end());
    if (year >= lastYear) break;
    if (const TideEvent* last = LastTurningPoint(joined)) {
      const std::ptrdiff_t settled = last - joined.data();
      cut.Take(std::span<const TideEvent>(joined.data(), static_cast<std::size_t>(settled)), take);
      joined.erase(joined.begin(), joined.begin() + settled);
    }
  }
  // The first turning point at or after `to` (and its slack water) is the
  // last year's overrun when no year after it was walked.
  joined.insert(joined.end(), spill.begin(), spill.end());
  cut.Take(joined, take);
}

}  // namespace tide
