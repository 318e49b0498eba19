#pragma once

#include <stdexcept>
#include <string>

#include "core/constituent_count.hpp"

namespace tide {

// A name the station file cannot hold.
struct StationFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A station data file's values as written in it: epochs with the file's sign
// (the negative of the phase lag kappa'), amplitudes in feet or knots.
struct StationFileValues {
  double floodAzimuth = 0;
  double ebbAzimuth = 0;
  double z0 = 0;
  int kind = 0;
  PerConstituent<double> amplitude;
  PerConstituent<double> epoch;
  std::string name;
};

// The decimals a station file writes: azimuths to 0.1 degree, Z0 and
// amplitudes to 0.001 foot or knot (epochs to 0.01 degree, FileEpochText).
inline constexpr int AzimuthDecimals = 1;
inline constexpr int AmplitudeDecimals = 3;

// A number with fixed decimals as the file writes it; a value that rounds to
// zero is written without its "-".
std::string FileNumberText(double value, int decimals);

// An epoch as the file writes it: to 0.01 degree, 359.996 as 0.00.
std::string FileEpochText(double degrees);

// The 40 CR LF lines, with the decimals of the shipped files: azimuths to 0.1
// degree, Z0 and amplitudes to 0.001, epochs to 0.01 degree in 0 to 360 (a
// missing constituent, amplitude and epoch both 0, as "0.000,0"). A name with
// a comma is put in double quotes. Throws StationFileError for a name the
// file cannot hold.
std::string FormatStationFile(const StationFileValues& values);

// The name as line 40 (or a list line) must hold it for the item reader to
// give it back whole; an error text when it cannot.
struct NameLine {
  std::string text;
  std::string error;
};
NameLine QuoteForItemReader(const std::string& name);

}  // namespace tide
