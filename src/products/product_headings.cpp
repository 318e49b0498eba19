/*
 * Writes the heading lines that open a product's output. Lines common to screen and paper go
 * through EchoOutput, while the headings, the quit hint and the cursor move go to one device
 * through Console. The page top runs title, hint, cursor move and caption in that order.
 */
#include "products/product_headings.hpp"

#include "console/dialog.hpp"

namespace tide {

void WriteStationTitle(EchoOutput& out, Console& console, const StationData& station,
                       int printedTitleColumn) {
  DrawScreenHeading(console);
  if (out.Echo()) {
    // The tab must come before the title, as it sets the column where the title starts; 0 leaves
    // the printer where it stands.
    if (printedTitleColumn > 0) console.printOut.Tab(printedTitleColumn);
    PrintHeading(console);
  }
  out.LineEnd();
  out.FileText(station.name);
  out.LineEnd();
  out.LineEnd();
}

void WriteLocalTimeLine(EchoOutput& out) {
  out.Text("LOCAL STANDARD TIME - ADD ONE HOUR FOR DAYLIGHT SAVINGS TIME.");
  out.LineEnd();
  out.LineEnd();
}

void WriteAzimuthLine(EchoOutput& out, const StationData& station, std::string_view floodLabel,
                      std::string_view ebbLabel) {
  out.Text(floodLabel);
  out.NextZone();
  out.Number(station.floodAzimuth);
  out.NextZone();
  out.Text(ebbLabel);
  out.NextZone();
  out.Number(station.ebbAzimuth);
  out.LineEnd();
}

void WriteCaption(EchoOutput& out, const StationData& station, std::string_view unitsLine) {
  out.Text(unitsLine);
  out.LineEnd();
  out.LineEnd();
  WriteLocalTimeLine(out);
  if (IsCurrentStation(station)) {
    WriteAzimuthLine(out, station, "AZIMUTH AT FLOOD (+) =", " AT EBB (-) =");
  }
}

void WriteValuesPageTop(EchoOutput& out, Console& console, const StationData& station) {
  constexpr int CaptionRow = 5;
  WriteStationTitle(out, console, station);
  ShowQuitHint(console);
  // Moves the screen only; the paper simply goes on below the station name.
  console.screen.MoveCursor(CaptionRow, 1);
  WriteCaption(out, station, IsCurrentStation(station) ? "CURRENTS IN KNOTS." : "HEIGHTS IN FEET.");
}

}  // namespace tide
