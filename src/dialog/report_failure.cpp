#include "dialog/report_failure.hpp"

#include <algorithm>
#include <string>

namespace tide {

namespace {

// A device's own words on the screen: printable ASCII, one row at most.
std::string ScreenText(const std::string& text) {
  std::string shown;
  for (const char c : text.substr(0, ScreenColumns - 1)) {
    shown += static_cast<unsigned char>(c) >= 32 && static_cast<unsigned char>(c) < 127 ? c : '?';
  }
  return shown;
}

bool IsFileMissing(const Failure& failure) {
  return failure.code == failure_code::BadFileNumber || failure.code == failure_code::FileNotFound;
}

}  // namespace

bool DialogContinuesAfter(const Failure& failure) {
  return IsFileMissing(failure) && (failure.location == failure_location::OpenStationList ||
                                    failure.location == failure_location::OpenStationData);
}

void ReportFailure(Console& console, const Failure& failure) {
  OutputChannel& out = console.out;
  if (IsFileMissing(failure) && failure.location == failure_location::OpenStationList) {
    out.Text("STALIST.T&C FILE MISSING");
    out.LineEnd();
    return;
  }
  if (IsFileMissing(failure) && failure.location == failure_location::OpenStationData) {
    out.Text("FILE NOT FOUND - RETYPE");
    // Back to the row on which the name was typed, so the question comes again
    // there and the message stays visible below it. The row is blanked first:
    // a shorter name typed over a longer one would otherwise show its tail.
    const int nameRow = std::max(1, console.screen.CursorRow() - 1);
    console.screen.ClearRow(nameRow);
    console.screen.MoveCursor(nameRow, 1);
    return;
  }
  // On the fixed row 25 the items would wrap into the scrolling rows and split
  // the message; there it starts on a line of its own.
  if (console.screen.CursorRow() == ScreenRows) out.LineEnd();
  out.Text("ERROR #");
  out.NextZone();
  out.Number(failure.code);
  out.NextZone();
  out.Text(" AT LINE ");
  out.NextZone();
  out.Number(failure.location);
  out.LineEnd();
  // What a printer command said about it, below the message.
  if (!failure.deviceMessage.empty()) {
    out.Text(ScreenText(failure.deviceMessage));
    out.LineEnd();
  }
}

std::vector<std::string> FailureInPlainWords(const Failure& failure) {
  std::vector<std::string> lines;
  if (!failure.explanation.empty()) {
    lines.push_back(failure.explanation);
  } else {
    lines.push_back("failure " + std::to_string(failure.code) + " at " +
                    std::to_string(failure.location));
  }
  if (!failure.deviceMessage.empty()) {
    lines.push_back("the printer command said: " + failure.deviceMessage);
  }
  return lines;
}

}  // namespace tide
