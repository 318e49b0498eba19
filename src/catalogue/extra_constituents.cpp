#include "catalogue/extra_constituents.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "catalogue/catalogue_error.hpp"
#include "catalogue/constituent_spellings.hpp"
#include "catalogue/row_fields.hpp"
#include "catalogue/visible_text.hpp"
#include "core/amplitude_bound.hpp"

namespace tide {

namespace {

constexpr std::string_view Header = "id,name,amplitude,phase";

// The file is plain (the generator quotes nothing in it) and has some 40,000
// rows, read at every start of a prediction: split by hand, line by line.
class ConstituentRows {
 public:
  ConstituentRows(std::string_view text, const std::string& fileName, int firstLine = 1)
      : text_(text), fileName_(fileName), line_(firstLine - 1) {}

  // The next row's four fields; false at the end.
  bool Next(std::array<std::string_view, 4>& fields) {
    while (position_ < text_.size()) {
      const std::size_t end = std::min(text_.find('\n', position_), text_.size());
      std::string_view line = text_.substr(position_, end - position_);
      position_ = end + 1;
      ++line_;
      if (line.ends_with('\r')) line.remove_suffix(1);
      if (line.empty()) continue;
      if (line.find('"') != std::string_view::npos) Fail("a quoted field (none is written here)");
      for (std::size_t f = 0; f < 4; ++f) {
        const std::size_t comma = f < 3 ? line.find(',') : line.size();
        if (comma == std::string_view::npos) Fail(std::to_string(f + 1) + " fields instead of 4");
        fields[f] = line.substr(0, comma);
        line.remove_prefix(std::min(comma + 1, line.size()));
        if (f == 3 && fields[3].find(',') != std::string_view::npos) {
          Fail("more than 4 fields");
        }
      }
      return true;
    }
    return false;
  }

  // The number of rows with this id, the one just read and those right
  // after it: a station's list is allocated once.
  std::size_t RowsOf(std::string_view id) const {
    std::size_t count = 1;
    std::size_t at = position_;
    while (at + id.size() < text_.size() && text_.substr(at, id.size()) == id &&
           text_[at + id.size()] == ',') {
      ++count;
      const std::size_t end = text_.find('\n', at);
      if (end == std::string_view::npos) break;
      at = end + 1;
    }
    return count;
  }

  [[noreturn]] void Fail(const std::string& what) const {
    throw CatalogueError(fileName_, line_, what);
  }
  int Line() const { return line_; }

 private:
  std::string_view text_;
  const std::string& fileName_;
  std::size_t position_ = 0;
  int line_ = 0;
};

bool IsUpperCaseName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '(' || c == ')' || c == '_';
  });
}

// Names are few (some 130 over the whole file, most in the same order for
// every station): each is checked when it is not the one last checked in its
// slot of a small table.
class NameCheck {
 public:
  explicit NameCheck(ConstituentRows& rows) : rows_(rows) {}

  void Check(std::string_view name) {
    std::string_view& slot = seen_[Slot(name)];
    if (slot == name) return;
    if (!IsUpperCaseName(name)) {
      rows_.Fail("name \"" + VisibleText(name) + "\" is not an upper-case constituent name");
    }
    if (FindConstituent(name)) {
      rows_.Fail("name " + std::string(name) + " is one of the 37 of the catalogue's columns");
    }
    slot = name;
  }

 private:
  static std::size_t Slot(std::string_view name) {
    std::size_t hash = name.size();
    for (const char c : name) hash = hash * 31 + static_cast<unsigned char>(c);
    return hash % 251;
  }

  ConstituentRows& rows_;
  std::array<std::string_view, 251> seen_{};
};

double Value(ConstituentRows& rows, std::string_view field, const char* column, double low,
             double high) {
  const std::optional<double> value = CatalogueNumber(field);
  if (!value) rows.Fail(std::string(column) + " \"" + VisibleText(field) + "\" is not a number");
  if (*value < low || *value > high) {
    rows.Fail(std::string(column) + " " + std::string(field) + " is out of range");
  }
  return *value;
}

void ReadRows(ConstituentRows& rows, std::vector<CatalogueStation>& stations) {
  std::array<std::string_view, 4> fields;
  NameCheck names(rows);
  // Both are sorted by id: one walk through the stations.
  auto station = stations.begin();
  std::vector<PublishedConstituent>* list = nullptr;  // the current station's
  while (rows.Next(fields)) {
    const std::string_view id = fields[0];
    if (list == nullptr || station->id != id) {
      while (station != stations.end() && station->id < id) ++station;
      if (station == stations.end() || station->id != id || !station->extraConstituents.empty()) {
        rows.Fail("id " + std::string(id) +
                  " is no station of the catalogue, or out of order (the rows must be grouped "
                  "by id in the catalogue's order)");
      }
      if (station->subordinate) rows.Fail("id " + std::string(id) + " is a subordinate station");
      list = &station->extraConstituents;
      list->reserve(rows.RowsOf(id));
    }
    names.Check(fields[1]);
    // A station's names in order, so that a name given twice is next to itself.
    if (!list->empty() && list->back().name >= fields[1]) {
      rows.Fail("name " + std::string(fields[1]) +
                (list->back().name == fields[1] ? " is given twice for " + station->id
                                                : " is not after " + list->back().name +
                                                      " (a station's rows are sorted by name)"));
    }
    list->push_back({std::string(fields[1]),
                     Value(rows, fields[2], "amplitude", 0, LargestAmplitudeMetres),
                     Value(rows, fields[3], "phase", -1e6, 1e6)});
  }
}

}  // namespace

void ReadExtraConstituents(std::string_view text, const std::string& fileName,
                           std::vector<CatalogueStation>& stations) {
  ConstituentRows rows(text, fileName);
  std::array<std::string_view, 4> fields;
  if (!rows.Next(fields)) return;
  if (fields[0] != "id" || fields[1] != "name" || fields[2] != "amplitude" ||
      fields[3] != "phase") {
    rows.Fail("not a constituents header: it must be " + std::string(Header));
  }
  ReadRows(rows, stations);
}

void RequireConstituentsHeader(std::string_view text, const std::string& fileName) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  if (text.find_first_not_of("\r\n") == std::string_view::npos) {
    throw CatalogueError(fileName, 0,
                         "is empty: it must start with the header " + std::string(Header));
  }
}

void ReadExtraConstituentRows(std::string_view text, const std::string& fileName, int firstLine,
                              std::vector<CatalogueStation>& stations) {
  ConstituentRows rows(text, fileName, firstLine);
  ReadRows(rows, stations);
}

}  // namespace tide
