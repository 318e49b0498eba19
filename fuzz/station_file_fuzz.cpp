// The station data file reader and loader on arbitrary bytes. Whatever the
// file holds, a load either fills the station with finite numbers, a kind of
// 0 or more and a name of at most 255 characters, or is refused with a
// message and leaves the station as it was, or raises input past end (62).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/failure.hpp"
#include "fuzz_check.hpp"
#include "fuzz_temp_folder.hpp"
#include "station/item_reader.hpp"
#include "station/station_file_words.hpp"
#include "station/station_loader.hpp"

namespace {

using tide::fuzz::Check;

tide::StationData Sentinel() {
  tide::StationData station;
  station.name = "UNCHANGED";
  station.z0 = 12345.5;
  station.kind = 1;
  for (int k = 1; k <= tide::ConstituentCount; ++k) station.amplitude[k] = k;
  return station;
}

bool SameStation(const tide::StationData& a, const tide::StationData& b) {
  if (a.name != b.name || a.z0 != b.z0 || a.kind != b.kind || a.floodAzimuth != b.floodAzimuth ||
      a.ebbAzimuth != b.ebbAzimuth) {
    return false;
  }
  for (int k = 1; k <= tide::ConstituentCount; ++k) {
    if (a.amplitude[k] != b.amplitude[k] || a.epoch[k] != b.epoch[k]) return false;
  }
  return true;
}

void CheckLoaded(const tide::StationData& station) {
  Check(std::isfinite(station.floodAzimuth) && std::isfinite(station.ebbAzimuth),
        "azimuths finite");
  Check(std::isfinite(station.z0), "z0 finite");
  Check(std::isfinite(station.kind) && station.kind >= 0, "kind finite and not below 0");
  for (int k = 1; k <= tide::ConstituentCount; ++k) {
    Check(std::isfinite(station.amplitude[k]) && std::isfinite(station.epoch[k]),
          "constituent finite");
  }
  Check(station.name.size() <= tide::MaximumTextItemLength, "name at most 255 characters");
}

// The message names the reason in the program's own words.
void CheckRefusal(const tide::LoadOutcome& outcome, std::size_t size) {
  const std::string_view message = outcome.message;
  Check(message.find("HIT ANY KEY TO CONTINUE") != std::string_view::npos, "refusal message",
        message);
  Check(!outcome.reason.empty() && outcome.reason.find('\n') == std::string::npos,
        "refusal reason in one line", outcome.reason);
  if (size < static_cast<std::size_t>(tide::MinimumStationFileBytes)) {
    Check(message == tide::StationFileScreenText(tide::StationFileProblem::NotEnoughData, 0),
          "short file refused as short", message);
  }
}

// Every item either reads or not; a number that reads is finite.
void ReadItemsDirectly(std::string bytes) {
  tide::ItemReader reader(std::move(bytes));
  int lastLine = 1;
  for (int item = 0; item < 79 && !reader.AtEnd(); ++item) {
    const tide::NumberItem number = reader.ReadNumber();
    Check(number.line >= lastLine, "lines never go back");
    lastLine = number.line;
    if (number.status == tide::NumberStatus::Read) Check(std::isfinite(number.value), "finite");
    if (number.status != tide::NumberStatus::Read) Check(number.value == 0, "unread is 0");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string path = tide::fuzz::ScratchFolder() + "/STATION.TXT";
  tide::fuzz::WriteFile(path, bytes);

  const tide::StationData before = Sentinel();
  tide::StationData station = before;
  try {
    const tide::LoadOutcome outcome = tide::LoadStationData(path, station);
    if (outcome.refused) {
      CheckRefusal(outcome, size);
      Check(SameStation(station, before), "a refused file leaves the station unchanged");
    } else {
      Check(size >= static_cast<std::size_t>(tide::MinimumStationFileBytes), "short file read");
      CheckLoaded(station);
    }
  } catch (const tide::Failure& failure) {
    Check(failure.code == tide::failure_code::InputPastEnd &&
              failure.location == tide::failure_location::ReadStationData,
          "only input past end is raised");
    Check(SameStation(station, before), "a file that ends early leaves the station unchanged");
  }
  ReadItemsDirectly(bytes);
  return 0;
}
