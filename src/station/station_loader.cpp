/*
 * Reads a station data file into a StationData, item by item in a fixed order. Two exception types
 * keep the outcomes apart: a Refusal stays inside this code and becomes a LoadOutcome with
 * messages, while a Failure travels on to the caller. LoadStationData fetches the bytes and adds
 * the file's name to a Failure; LoadStationBytes does the checking and reading.
 */
#include "station/station_loader.hpp"

#include <optional>
#include <string>
#include <utility>

#include "core/failure.hpp"
#include "station/file_bytes.hpp"
#include "station/item_reader.hpp"
#include "station/station_file_words.hpp"

namespace tide {

namespace {

// A file read far enough to be refused; the loaded copy is dropped.
struct Refusal {
  StationFileProblem problem;
  int line = 0;
};

LoadOutcome Refused(const Refusal& refusal) {
  return LoadOutcome{true, StationFileScreenText(refusal.problem, refusal.line),
                     StationFileReason(refusal.problem, refusal.line)};
}

// An empty item passes as a value, with whatever number the reader gives it; only text that is no
// number is refused.
NumberItem ReadValue(ItemReader& reader) {
  NumberItem item = reader.ReadNumber();
  switch (item.status) {
    case NumberStatus::PastEnd:
      throw Failure{failure_code::InputPastEnd, failure_location::ReadStationData};
    case NumberStatus::Bad:
      throw Refusal{StationFileProblem::BadNumber, item.line};
    case NumberStatus::Read:
    case NumberStatus::Empty:
      break;
  }
  return item;
}

// The items have no labels, so their order is the format: two azimuths, z0, the kind, an amplitude
// and epoch pair for each constituent, then the name.
void ReadItems(ItemReader& reader, StationData& station) {
  station.floodAzimuth = ReadValue(reader).value;
  station.ebbAzimuth = ReadValue(reader).value;
  station.z0 = ReadValue(reader).value;
  const NumberItem kind = ReadValue(reader);
  // Below 0 the program has no product questions to ask.
  if (kind.value < 0) throw Refusal{StationFileProblem::BadStationKind, kind.line};
  station.kind = kind.value;
  for (int k = 1; k <= ConstituentCount; ++k) {
    station.amplitude[k] = ReadValue(reader).value;
    // Held negated: the file's epoch is added to V0+u, the held one subtracted.
    station.epoch[k] = -ReadValue(reader).value;
  }
  const TextItem name = reader.ReadText();
  if (name.pastEnd) throw Failure{failure_code::InputPastEnd, failure_location::ReadStationData};
  station.name = name.text;
}

}  // namespace

LoadOutcome LoadStationData(const std::string& fileName, StationData& station) {
  std::optional<std::string> bytes = ReadFileBytes(fileName);
  if (!bytes) throw Failure{failure_code::FileNotFound, failure_location::OpenStationData};
  try {
    return LoadStationBytes(std::move(*bytes), station);
  } catch (Failure& failure) {
    // The missing-file Failure is thrown before the try block, so this wording reaches only
    // failures raised while reading the items.
    failure.explanation =
        CannotReadStationFile(fileName, StationFileReason(StationFileProblem::EndsEarly, 0));
    throw;
  }
}

LoadOutcome LoadStationBytes(std::string bytes, StationData& station) {
  if (static_cast<long>(bytes.size()) < MinimumStationFileBytes) {
    return Refused(Refusal{StationFileProblem::NotEnoughData});
  }
  ItemReader reader(std::move(bytes));
  // Items go into a local copy first, so a refusal or a Failure halfway through cannot leave the
  // caller's station half overwritten.
  StationData loaded;
  try {
    ReadItems(reader, loaded);
  } catch (const Refusal& refusal) {
    return Refused(refusal);
  }
  station = std::move(loaded);
  return LoadOutcome{};
}

}  // namespace tide
