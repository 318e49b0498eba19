#pragma once

#include <string>
#include <vector>

#include "core/tide_event_kind.hpp"
#include "graph/clock_marks.hpp"

namespace tide {

enum class GraphTheme { Light, Dark };

// One value of the curve at picture time t (clock_marks.hpp).
struct GraphSample {
  double t = 0;
  double value = 0;
};

// A turning point or slack water: its mark goes at (t, value), its label
// lines (time and value, already written out) beside it. Both slack waters,
// to ebb and to flood, are marked alike.
struct GraphEvent {
  TideEventKind kind = TideEventKind::High;
  double t = 0;
  double value = 0;
  std::vector<std::string> label;
};

struct TimeInterval {
  double from = 0;
  double to = 0;
};

// Everything a picture shows, worked out beforehand: the renderer computes
// nothing about tides, clocks or the sun, it only lays out and draws.
struct GraphPicture {
  std::vector<std::string> caption;  // the station's name first, then one line each
  std::string units;                 // the value axis's unit, e.g. "ft"
  bool current = false;              // flood above zero, ebb below
  std::string floodText;             // e.g. "flood 28°", shown above the zero line
  std::string ebbText;               // e.g. "ebb 208°", shown below it
  double from = 0;                   // picture times at the left and right edges
  double to = 24;
  std::vector<GraphSample> curve;    // in time order
  std::vector<GraphEvent> events;    // in time order
  std::vector<GraphDay> days;        // midnights of the displayed clock
  std::vector<ClockMark> hours;      // whole hours of the displayed clock
  std::vector<TimeInterval> nights;  // shaded; none for a place not known
  GraphTheme theme = GraphTheme::Light;
  int width = 1200;  // pixels of 1/96 inch
  int height = 500;
};

}  // namespace tide
