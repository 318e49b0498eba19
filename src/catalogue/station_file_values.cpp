/*
 * Builds the text of a station data file: a line of azimuths, one of Z0 and kind, an amplitude and
 * epoch for each constituent, then the name. The name is checked first, so one that cannot be held
 * throws before a number is written. Values are rounded to text and then corrected as text, which
 * catches those that become zero or 360 only by rounding.
 */
#include "catalogue/station_file_values.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "station/item_reader.hpp"

namespace tide {

std::string FileNumberText(double value, int decimals) {
  // to_chars with a precision writes what printf's "%.*f" writes, without
  // its format parsing (a station file is 76 numbers); printf only for a
  // number too long for the buffer, which it cuts as it always did.
  char text[64];
  const auto [end, error] =
      std::to_chars(text, text + sizeof text - 1, value, std::chars_format::fixed, decimals);
  std::string written;
  if (error == std::errc()) {
    written.assign(text, end);
  } else {
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    written = text;
  }
  // At 3 decimals -0.0004 is written "-0.000", which holds nothing but "-", "0" and "." and so
  // loses its sign; -0.001 keeps it.
  if (written.front() == '-' && written.find_first_not_of("-0.") == std::string::npos) {
    written.erase(0, 1);
  }
  return written;
}

std::string FileEpochText(double degrees) {
  std::string written = FileNumberText(degrees, 2);
  // Only this value wraps: 359.997 becomes "0.00" but 370 would stay "370.00", so degrees must
  // arrive within 0 to 360.
  if (written == "360.00") written = "0.00";
  return written;
}

NameLine QuoteForItemReader(const std::string& name) {
  if (name.find_first_of("\r\n") != std::string::npos) return {{}, "the name holds a line end"};
  if (name.find(EndOfFileByte) != std::string::npos) return {{}, "the name holds byte 26"};
  if (name.size() > MaximumTextItemLength) {
    return {{}, "the name is longer than " + std::to_string(MaximumTextItemLength) + " characters"};
  }
  const bool needsQuotes = name.find(',') != std::string::npos || name.starts_with('"') ||
                           name.starts_with(' ') || name.ends_with(' ');
  if (!needsQuotes) return {name, {}};
  // Quotes inside are allowed when none are needed around: Pier "A" passes as it is, Pier "A",
  // East is refused.
  if (name.find('"') != std::string::npos) {
    return {{},
            "a name with a comma or leading or trailing blanks cannot also hold a double quote"};
  }
  return {"\"" + name + "\"", {}};
}

std::string FormatStationFile(const StationFileValues& values) {
  const NameLine name = QuoteForItemReader(values.name);
  if (!name.error.empty()) throw StationFileError(name.error);
  const std::string lineEnd = "\r\n";
  std::string file;
  file += FileNumberText(values.floodAzimuth, AzimuthDecimals) + "," +
          FileNumberText(values.ebbAzimuth, AzimuthDecimals) + lineEnd;
  file +=
      FileNumberText(values.z0, AmplitudeDecimals) + "," + std::to_string(values.kind) + lineEnd;
  for (int k = 1; k <= ConstituentCount; ++k) {
    // Both must be exactly 0: amplitude 0 with epoch 12 gives "0.000,12.00", not "0.000,0".
    const bool absent = values.amplitude[k] == 0 && values.epoch[k] == 0;
    file += FileNumberText(values.amplitude[k], AmplitudeDecimals) + "," +
            (absent ? "0" : FileEpochText(values.epoch[k])) + lineEnd;
  }
  return file + name.text + lineEnd;
}

}  // namespace tide
