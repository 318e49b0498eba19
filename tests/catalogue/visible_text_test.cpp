/*
 * Checks that VisibleText spells control bytes out as printable escapes and leaves other text
 * alone, and that a parse error quoting a catalogue field shows it in that form.
 */
#include "catalogue/visible_text.hpp"

#include <gtest/gtest.h>

#include <string>

#include "catalogue/catalogue.hpp"
#include "catalogue/catalogue_error.hpp"
#include "catalogue_rows.hpp"

namespace tide {
namespace {

using testing::CatalogueHeader;
using testing::CatalogueRowValues;

TEST(VisibleText, ShowsControlBytesAsEscapes) {
  EXPECT_EQ(VisibleText("237.18\r"), "237.18\\r");
  // The length 8 is needed: without it the string would end at the NUL, before the other control
  // bytes.
  EXPECT_EQ(VisibleText(std::string("a\0b\x1b[2J\x7f", 8)), "a\\x00b\\x1b[2J\\x7f");
  EXPECT_EQ(VisibleText("Ålesund 12.5"), "Ålesund 12.5");
}

// A CR inside a quoted field would pass for a blank on the terminal.
TEST(CatalogueMessages, ShowACarriageReturnInAFieldAsAnEscape) {
  CatalogueRowValues row;
  row.constituents = {{16, {"0.1", "\"237.18\r\""}}};
  try {
    ParseCatalogue(CatalogueHeader() + row.Line(), "c.csv");
    ADD_FAILURE() << "accepted";
  } catch (const CatalogueError& error) {
    EXPECT_EQ(std::string(error.what()), "c.csv:2: LMBDA2_phase \"237.18\\r\" is not a number");
  }
}

}  // namespace
}  // namespace tide
