#include "catalogue/reference_scan.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue_rows.hpp"
#include "station/temp_folder.hpp"

namespace tide {
namespace {

using testing::CatalogueHeader;
using testing::CatalogueRowValues;

std::vector<std::string> IdsAndNames(const std::vector<CatalogueStation>& stations) {
  std::vector<std::string> seen;
  for (const CatalogueStation& s : stations)
    seen.push_back(s.id + " " + s.name + " " + std::to_string(s.line));
  return seen;
}

// The rows wanted are read as the whole read reads them, with their lines,
// through quoted ids, records of several lines, blank lines and a byte
// order mark; the others are passed over unread.
TEST(ReadReferenceStationsWhere, ReadsTheWantedRowsAsTheWholeRead) {
  const testing::TempFolder folder;
  CatalogueRowValues a, b, c, d;
  a.id = "test/1";
  b.id = "\"test/2\"";
  c.id = "test/3";
  c.name = "\"Three\n\nlines\"";
  d.id = "test/4";
  d.latitude = "north";  // damaged, but not wanted
  const std::string path =
      folder.Write(CatalogueFileName, "\xEF\xBB\xBF\r\n" + CatalogueHeader() + a.Line() + "\r\n" +
                                          b.Line() + c.Line() + d.Line());
  const auto wanted = [](std::string_view id) { return id != "test/4"; };
  EXPECT_EQ(
      IdsAndNames(ReadReferenceStationsWhere(path, wanted)),
      (std::vector<std::string>{"test/1 Test 3", "test/2 Test 5", "test/3 Three\n\nlines 6"}));
  const auto all = [](std::string_view) { return true; };
  try {
    ReadReferenceStationsWhere(path, all);
    ADD_FAILURE() << "read a damaged row";
  } catch (const CatalogueError& error) {
    EXPECT_EQ(std::string(error.what()), path + ":9: latitude \"north\" is not a number");
  }
  folder.Write(CatalogueFileName, "\r\n\r\n");
  EXPECT_THROW(ReadReferenceStationsWhere(path, all), CatalogueError);
}

}  // namespace
}  // namespace tide
