#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_error.hpp"
#include "core/constituent_count.hpp"
#include "station/event_offsets.hpp"

namespace tide {

enum class CatalogueKind { Tide, Current };

// A published constituent outside the 37 of a station data file, under the
// one upper-case spelling the catalogue gives it ("MA2", "2MS6", "M(KS)2").
struct PublishedConstituent {
  std::string name;
  double amplitude = 0;  // metres, knots for a current
  double phase = 0;      // Greenwich phase lag G, degrees
};

// A subordinate station: NOAA publishes no harmonic constants for it, only
// differences from a reference station of the catalogue. They are the
// differences the subordinate model takes, as published: minutes, ratios and
// a tide's height differences in metres (one kind of correction, a ratio or a
// difference, for both high and low water). A tide station's are its high
// and low water's, a current station's the other four; the others are none.
struct SubordinateOffsets {
  std::string referenceId;      // "noaa/8447930"; a current's with its depth bin, "noaa/EPT0003@11"
  std::optional<int> depthBin;  // the bin after "@" of a current's reference
  EventOffsets differences;
};

// A value for each of the 37 constituents that a station may lack, read as
// std::optional<double> (nothing where the station lacks it). A catalogue
// holds thousands of rows, and a subordinate station's or a search's have no
// values: the values take room only once one is set, and a lacking one is
// held as a NaN, which no catalogue number can be.
class ConstituentValues {
 public:
  ConstituentValues() = default;
  ConstituentValues(const ConstituentValues& other)
      : values_(other.values_ ? std::make_unique<Values>(*other.values_) : nullptr) {}
  ConstituentValues& operator=(const ConstituentValues& other) {
    values_ = other.values_ ? std::make_unique<Values>(*other.values_) : nullptr;
    return *this;
  }
  ConstituentValues(ConstituentValues&&) noexcept = default;
  ConstituentValues& operator=(ConstituentValues&&) noexcept = default;
  ~ConstituentValues() = default;

  // k from 1 to 37.
  std::optional<double> operator[](int k) const {
    if (!values_) return std::nullopt;
    const double value = (*values_)[static_cast<std::size_t>(k - 1)];
    return std::isnan(value) ? std::nullopt : std::optional<double>(value);
  }

  void Set(int k, std::optional<double> value) {
    if (!value && !values_) return;
    if (!values_) {
      values_ = std::make_unique<Values>();
      values_->fill(std::numeric_limits<double>::quiet_NaN());
    }
    (*values_)[static_cast<std::size_t>(k - 1)] =
        value.value_or(std::numeric_limits<double>::quiet_NaN());
  }

 private:
  using Values = std::array<double, ConstituentCount>;
  std::unique_ptr<Values> values_;
};

// One row of the station catalogue, with the values as the source publishes
// them: heights and Z0 in metres, currents and the mean flow in knots, phases
// as Greenwich phase lags G in degrees.
struct CatalogueStation {
  std::string id;          // "noaa/8443970": source prefix, then the source's own id
  std::string shortId;     // a short id of its own ("ticon/6143"), or empty: see ShownId
  std::string name;        // UTF-8, as all the text fields
  std::string locality;    // may be empty
  std::string region;      // may be empty
  std::string regionCode;  // the subdivision part of ISO 3166-2 ("MA"), may be empty
  std::string country;     // ISO 3166-1 alpha-2 code
  double latitude = 0;     // degrees north
  double longitude = 0;    // degrees east
  CatalogueKind kind = CatalogueKind::Tide;
  std::string timeZone;                  // IANA zone
  double standardOffsetHours = 0;        // UTC offset of the zone's standard time
  std::string datumName;                 // the chart datum of the heights; empty for currents
  std::optional<double> z0;              // MSL above the chart datum (m), or the mean flow (kn)
  std::optional<double> floodDirection;  // degrees true, currents only
  std::optional<double> ebbDirection;
  std::string source;
  std::string licence;
  ConstituentValues amplitude;  // nothing where the station lacks it
  ConstituentValues phase;
  std::vector<PublishedConstituent> extraConstituents;  // the others it publishes, by name
  // A subordinate station's reference and differences (it has no constants),
  // null for a reference station; held apart, as most rows have none.
  std::shared_ptr<const SubordinateOffsets> subordinate;
  int line = 0;  // the line it was read from (of the subordinates file for a subordinate)

  // The source's own station id: the part of the id after its "/".
  std::string_view SourceStationId() const;

  // The id that lists show: the short id where it has one, else the id.
  // Both are taken wherever an id is.
  const std::string& ShownId() const { return shortId.empty() ? id : shortId; }
};

struct Catalogue {
  std::vector<CatalogueStation> stations;  // reference and subordinate, sorted by id, ids unique
  std::vector<std::size_t> byShortId;      // those with a short id of their own, by short id
};

// The catalogue's file names in a stations folder: the reference stations
// with the 37 constituents, and beside it, each optional, their other
// constituents, the subordinate stations and the short ids.
inline constexpr const char* CatalogueFileName = "catalogue.csv";
inline constexpr const char* ConstituentsFileName = "constituents.csv";
inline constexpr const char* SubordinatesFileName = "subordinates.csv";
inline constexpr const char* ShortIdsFileName = "short_ids.csv";

// How much to read. A search needs the descriptions only: the constituents
// are two thirds of the text and most of the reading time, and are then left
// empty (and unchecked). A station data file needs the 37 constituents but
// not the others (constituents.csv, then not read).
enum class CatalogueContent { Everything, Constants, Descriptions };

// The text of the catalogue's files; empty views for the optional files a
// folder lacks. The names are for messages.
struct CatalogueTexts {
  std::string_view catalogue;
  std::string catalogueName = CatalogueFileName;
  std::string_view subordinates;
  std::string subordinatesName = SubordinatesFileName;
  std::string_view constituents;
  std::string constituentsName = ConstituentsFileName;
  std::string_view shortIds;
  std::string shortIdsName = ShortIdsFileName;
};

// Reads a catalogue file (CSV with the header row the generator writes) and
// the optional files beside it. Throws CatalogueError naming the file and
// line for a file that cannot be read, a wrong header, a damaged row, ids
// out of order or a reference that is not in the catalogue.
Catalogue ReadCatalogue(const std::string& path,
                        CatalogueContent content = CatalogueContent::Everything);

// The same from text already read.
Catalogue ParseCatalogue(const CatalogueTexts& texts,
                         CatalogueContent content = CatalogueContent::Everything);

// catalogue.csv's text alone; fileName is for messages.
Catalogue ParseCatalogue(std::string_view text, const std::string& fileName,
                         CatalogueContent content = CatalogueContent::Everything);

// The station with this id or short id, or nullptr.
const CatalogueStation* FindById(const Catalogue& catalogue, std::string_view id);

// "sub of noaa/8447930" for a subordinate station, empty for the others.
std::string SubordinateMark(const CatalogueStation& station);

// What a subordinate station is, for the message that refuses it: "noaa/8447386
// (Fall River) is a subordinate station: its tides are computed from noaa/8447930
// by published time and height differences".
std::string SubordinateDescription(const CatalogueStation& station);

}  // namespace tide
