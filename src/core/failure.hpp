#pragma once

#include <string>

namespace tide {

// Numeric failure codes, as the failure handler reports them. The whole table
// of the handler is
//   24 device timeout      25 device fault          27 printer out of paper
//   52 bad file number     53 file not found        57 device input/output error
//   62 input past end      64 bad file name         68 device unavailable
//   71 disk not ready      72 disk media error
// of which the program raises 24, 25, 27, 53 and 62; the others have no
// operation here that could fail that way. 52 stays named because the
// handler's rule for a file that does not open covers it with 53.
namespace failure_code {
inline constexpr int DeviceTimeout = 24;  // the printer does not answer
inline constexpr int DeviceFault = 25;
inline constexpr int OutOfPaper = 27;
inline constexpr int BadFileNumber = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int InputPastEnd = 62;  // a file ended before all its items were read
}  // namespace failure_code

// Location numbers: one per operation that can fail, shown after " AT LINE ".
namespace failure_location {
inline constexpr int OpenStationList = 1010;
inline constexpr int ReadStationList = 1020;
inline constexpr int OpenStationData = 1110;
inline constexpr int ReadStationData = 1120;
inline constexpr int OpenPrinter = 2010;
inline constexpr int WritePrinter = 2020;
inline constexpr int ClosePrinter = 2030;
inline constexpr int PlotPoint = 5410;
}  // namespace failure_location

// Thrown by any operation that fails; the case flow's failure handler decides
// whether the dialog goes on (the two file-opening cases) or the program ends.
// Besides the numbers of the screen's message, a failure can say in plain
// words what failed, on which file or command and why; a printer command can
// add the last line of its own error output.
struct Failure {
  int code = 0;
  int location = 0;
  std::string explanation{};
  std::string deviceMessage{};
};

}  // namespace tide
