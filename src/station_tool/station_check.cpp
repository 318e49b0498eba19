/*
 * Judges a station data file twice: first item by item, to collect findings with their line
 * numbers, then with the loader itself. CheckStationFile gives up early on an unreadable or too
 * short file; otherwise a Checker scans the line ends and walks the numbers and the name, adding
 * to one shared report. The loader's verdict is used only when that walk got through to the name,
 * so a fault that stopped the walk is not reported a second time without its line. The curve is
 * examined last, and only for a file the loader accepted.
 */
#include "station_tool/station_check.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "astro/constituent_arguments.hpp"
#include "core/amplitude_bound.hpp"
#include "core/failure.hpp"
#include "engine/curve_extent.hpp"
#include "station/file_bytes.hpp"
#include "station/item_reader.hpp"
#include "station/station_loader.hpp"

namespace tide {

namespace {

// Four heading numbers, then an amplitude and an epoch for each constituent. The station name
// after them is text and is not counted.
constexpr int NumberItems = 4 + 2 * ConstituentCount;
// Half of the finest decimal the commands print.
constexpr double FlatCurveSwing = 0.0005;

// What number item i (0-based, in file order) holds.
std::string ItemName(int item) {
  static constexpr const char* Heading[] = {"flood azimuth", "ebb azimuth", "Z0", "kind"};
  if (item < 4) return Heading[item];
  // Constituents count from 1 and take two items each: item 4 is the amplitude of constituent 1,
  // item 5 its epoch, item 6 the amplitude of constituent 2.
  const int k = (item - 4) / 2 + 1;
  return std::string((item - 4) % 2 == 0 ? "amplitude" : "epoch") + " of " +
         std::string(ConstituentNames()[k]);
}

// Writes into a report it does not own, which must outlive it. A result of false from Items, Kind
// or Name means that the walk ends there, not merely that something is wrong: an amplitude that is
// too large adds an error, yet the walk goes on to the next item.
class Checker {
 public:
  explicit Checker(CheckReport& report) : report_(report) {}

  void Error(int line, std::string message) {
    report_.findings.push_back({Severity::Error, line, std::move(message)});
  }
  void Warning(int line, std::string message) {
    report_.findings.push_back({Severity::Warning, line, std::move(message)});
  }

  // Gives one warning for all bare line feeds, with their count and the line of the first, instead
  // of one for each line.
  void LineEnds(const std::string& bytes) {
    int line = 1, alone = 0, first = 0;
    // find returns npos when the end byte is absent; min turns that into the whole size.
    const std::size_t end = std::min(bytes.find(EndOfFileByte), bytes.size());
    for (std::size_t i = 0; i < end; ++i) {
      if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) {
        if (alone++ == 0) first = line;
      }
      // CR LF counts once, at its line feed, and a carriage return counts by itself only when no
      // line feed follows. "A\r\nB\rC" therefore has three lines.
      if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == end || bytes[i + 1] != '\n'))) ++line;
    }
    if (alone > 0) {
      Warning(first, std::to_string(alone) + (alone == 1 ? " line ends" : " lines end") +
                         " in a line feed alone, this one first: tidepred reads them, but the "
                         "format's lines end in CR LF");
    }
  }

  // What the amplitudes make of the curve: values that overflow, or a curve
  // that never moves by the last printed decimal.
  void Curve(const StationData& station) {
    if (!StationCurveIsFinite(station)) {
      Error(0,
            "the amplitudes are too large: the predicted values overflow (they are no finite "
            "numbers), and tidepred's commands refuse the station");
      return;
    }
    const double swing = StationSwingBound(station);
    // A bound of exactly 0 draws no warning; one above 0 and below 0.0005 does.
    if (swing > 0 && swing < FlatCurveSwing) {
      Warning(0,
              "the amplitudes are so small that the curve moves less than 0.0005: the "
              "commands list no highs or lows");
    }
  }

  // Walks the items as the loader reads them; false where the loader stops.
  bool Items(ItemReader& reader) {
    // Holds the numbers by item index, so numbers[0] and numbers[1] are the azimuths and
    // numbers[3] is the kind.
    std::vector<NumberItem> numbers;
    for (int item = 0; item < NumberItems; ++item) {
      NumberItem number = reader.ReadNumber();
      const std::string what = ItemName(item);
      if (number.status == NumberStatus::PastEnd) {
        Error(number.line, "the file ends before the " + what +
                               ": tidepred stops with ERROR # 62 (input past end)");
        return false;
      }
      if (number.status == NumberStatus::Bad) {
        // A text with an E in it, such as 1E999, may be a number out of range rather than no
        // number, so the message then names both causes.
        Error(
            number.line,
            "the " + what + " \"" + number.text + "\" is not a number" +
                (number.text.find_first_of("Ee") != std::string::npos ? " (or is too large)" : "") +
                ": tidepred refuses the file");
        return false;
      }
      if (number.status == NumberStatus::Empty) {
        Warning(number.line, "the " + what + " is empty and reads as 0");
      }
      if (item == 3 && !Kind(number)) return false;
      // From item 4 on, the kind is already stored at index 3; it chooses between the bound in
      // knots and the one in feet.
      if (item >= 4) Constituent(item, number, numbers[3].value > 0);
      numbers.push_back(number);
    }
    // The azimuths stand before the kind in the file, so their range can be judged only once the
    // kind is known. For a height station (kind 0) they are not checked.
    if (numbers[3].value > 0) {
      for (int item = 0; item < 2; ++item) {
        const double azimuth = numbers[static_cast<std::size_t>(item)].value;
        if (azimuth < 0 || azimuth > 360) {
          Warning(numbers[static_cast<std::size_t>(item)].line,
                  "the " + ItemName(item) + " " + numbers[static_cast<std::size_t>(item)].text +
                      " lies outside 0 to 360 degrees");
        }
      }
    }
    return Name(reader);
  }

 private:
  bool Kind(const NumberItem& kind) {
    if (kind.value < 0) {
      Error(kind.line, "the kind " + kind.text + " is below 0: tidepred refuses the file");
      return false;
    }
    // The kind is compared as a floating-point value, so 1.5 is warned about as well; being above
    // 0, it is handled as a current by the checks that follow.
    if (kind.value != 0 && kind.value != 1 && kind.value != 2) {
      Warning(kind.line, "the kind " + kind.text +
                             " is not 0 (heights), 1 (currents) or 2 (square-root currents); "
                             "tidepred takes it as a current");
    }
    return true;
  }

  void Constituent(int item, const NumberItem& number, bool current) {
    const bool amplitude = (item - 4) % 2 == 0;
    const double bound = LargestStationFileAmplitude(current);
    if (amplitude && std::isfinite(number.value) && std::fabs(number.value) > bound) {
      Error(number.line, "the " + ItemName(item) + " " + number.text + " is above " +
                             std::to_string(std::lround(bound)) + (current ? " knots" : " feet") +
                             ", more than any tide has: tidepred's commands refuse the station");
    }
    if (amplitude && number.value < 0) {
      Warning(number.line, "the " + ItemName(item) + " " + number.text + " is negative");
    }
    // min() is the smallest normal double, not the most negative number. 1E-310 is not 0 but lies
    // below it and is warned about, while a plain 0 is an ordinary absent constituent and passes.
    if (amplitude && number.value != 0 &&
        std::fabs(number.value) < std::numeric_limits<double>::min()) {
      Warning(number.line, "the " + ItemName(item) + " " + number.text +
                               " is too small to hold (below 2.2E-308): it vanishes");
    }
    // Both ends are allowed: 0 and 360 pass, -1 and 360.5 are warned about.
    if (!amplitude && (number.value < 0 || number.value > 360)) {
      Warning(number.line,
              "the " + ItemName(item) + " " + number.text + " lies outside 0 to 360 degrees");
    }
  }

  // Returns false only when the file ends before the name. An empty or cut name, or text left over
  // after it, gives a warning and still counts as read.
  bool Name(ItemReader& reader) {
    const TextItem name = reader.ReadText();
    if (name.pastEnd) {
      Error(name.line,
            "the file ends before the station name: tidepred stops with ERROR # 62 "
            "(input past end)");
      return false;
    }
    if (name.text.empty()) Warning(name.line, "the station name is empty");
    if (name.cut) {
      Warning(name.line,
              "the station name is longer than 255 characters; tidepred keeps the "
              "first 255");
    }
    if (reader.AtEnd()) return true;
    // Reads one item more, just to see what the name left behind. Leftover text on the same line
    // as an unquoted name means that a comma ended the name: Boston, MA without quotes leaves MA
    // over.
    const TextItem rest = reader.ReadText();
    if (rest.pastEnd) return true;
    if (rest.line == name.line && !name.quoted) {
      Warning(name.line, "the station name stops at the comma: \"" + rest.text +
                             "\" is not read; put the whole name in double quotes");
    } else {
      Warning(rest.line, "text after the station name is not read: \"" + rest.text + "\"");
    }
    return true;
  }

  CheckReport& report_;
};

}  // namespace

bool CheckReport::HasErrors() const {
  return std::any_of(findings.begin(), findings.end(),
                     [](const Finding& f) { return f.severity == Severity::Error; });
}

int CheckReport::Warnings() const {
  return static_cast<int>(std::count_if(findings.begin(), findings.end(), [](const Finding& f) {
    return f.severity == Severity::Warning;
  }));
}

CheckReport CheckStationFile(const std::string& fileName) {
  CheckReport report{fileName, {}};
  Checker checker(report);
  const std::optional<std::string> bytes = ReadFileBytes(fileName);
  if (!bytes) {
    checker.Error(0, "not a readable file: tidepred says FILE NOT FOUND - RETYPE");
    return report;
  }
  // Too short a file is refused for its length alone, so its items are not walked and no line is
  // named.
  if (static_cast<long>(bytes->size()) < MinimumStationFileBytes) {
    checker.Error(0, "only " + std::to_string(bytes->size()) + " bytes, fewer than " +
                         std::to_string(MinimumStationFileBytes) +
                         ": tidepred refuses the file (NOT ENOUGH DATA IN FILE)");
    return report;
  }
  checker.LineEnds(*bytes);
  ItemReader reader(*bytes);
  const bool read = checker.Items(reader);

  // The loader itself has the last word, so that check and program never disagree.
  StationData station;
  try {
    const LoadOutcome outcome = LoadStationData(fileName, station);
    if (outcome.refused && read) checker.Error(0, "tidepred refuses it: " + outcome.message);
    if (!outcome.refused && read) checker.Curve(station);
  } catch (const Failure& failure) {
    if (read) {
      checker.Error(0, "tidepred stops with ERROR # " + std::to_string(failure.code) + " AT LINE " +
                           std::to_string(failure.location));
    }
  }
  return report;
}

}  // namespace tide
