// The query reader: what a parameter says, and what is refused before any
// handler sees it.

#include "http/query_string.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tide {
namespace {

// An ampersand separates pairs and the first equals sign ends the name, so "q=a=b" gives the value
// "a=b". Empty pieces are skipped: "a=1&&b=2&" yields two pairs. A plus must become a blank before
// percent codes are decoded, or the "%2B" in "woods%20hole%2Bco" would end as a blank too.
TEST(ReadQueryString, DecodesPairsInTheirOrder) {
  struct Case {
    std::string query;
    // A vector, not a map, so that the comparison also fails when the pairs come in another order.
    std::vector<std::pair<std::string, std::string>> expected;
  };
  const Case cases[] = {
      {"", {}},
      {"station=noaa%2F8443970&from=2027-01-05",
       {{"station", "noaa/8443970"}, {"from", "2027-01-05"}}},
      {"q=woods+hole", {{"q", "woods hole"}}},
      {"q=woods%20hole%2Bco", {{"q", "woods hole+co"}}},
      {"q=", {{"q", ""}}},
      {"flag", {{"flag", ""}}},
      {"a=1&&b=2&", {{"a", "1"}, {"b", "2"}}},
      {"q=a=b", {{"q", "a=b"}}},
      {"q=%C3%85lesund", {{"q", "\xC3\x85lesund"}}},  // Ålesund
      {"q=%e2%82%ac", {{"q", "\xE2\x82\xAC"}}},        // lower-case hex
  };
  for (const Case& c : cases) {
    const QueryReading reading = ReadQueryString(c.query);
    EXPECT_EQ(reading.error, "") << c.query;
    EXPECT_EQ(reading.parameters.All(), c.expected) << c.query;
  }
}

// The message quotes the parameter's name only once that name has itself been decoded; "%FF=1"
// therefore gets the wording without a name.
TEST(ReadQueryString, RefusesWhatCannotBeRead) {
  struct Case {
    std::string query;
    std::string error;
  };
  // Well-formed UTF-8 is not enough: C2 9B decodes properly to U+009B and is still refused as a
  // control. C0 AF would spell 2F in two bytes, and ED A0 80 would give U+D800.
  const Case cases[] = {
      {"q=%", "parameter 'q' is not valid percent-encoded UTF-8"},
      {"q=%4", "parameter 'q' is not valid percent-encoded UTF-8"},
      {"q=%zz", "parameter 'q' is not valid percent-encoded UTF-8"},
      {"q=%00", "parameter 'q' is not valid percent-encoded UTF-8"},      // NUL
      {"q=%0A", "parameter 'q' is not valid percent-encoded UTF-8"},      // line feed
      {"q=%7F", "parameter 'q' is not valid percent-encoded UTF-8"},      // DEL
      {"q=%C2%9B", "parameter 'q' is not valid percent-encoded UTF-8"},   // U+009B, a C1 control
      {"q=%FF", "parameter 'q' is not valid percent-encoded UTF-8"},      // no UTF-8 byte
      {"q=%C0%AF", "parameter 'q' is not valid percent-encoded UTF-8"},   // overlong '/'
      {"q=%ED%A0%80", "parameter 'q' is not valid percent-encoded UTF-8"},// a surrogate
      {"q=%E2%82", "parameter 'q' is not valid percent-encoded UTF-8"},   // cut short
      {"%FF=1", "a query parameter's name is not valid percent-encoded UTF-8"},
      {"=1", "a query parameter has no name"},
      {"q=1&q=2", "parameter 'q' is given more than once"},
  };
  for (const Case& c : cases) {
    const QueryReading reading = ReadQueryString(c.query);
    EXPECT_EQ(reading.error, c.error) << c.query;
    // Malformed input has to stay distinguishable from input over a limit.
    EXPECT_FALSE(reading.tooLarge) << c.query;
  }
}

TEST(ReadQueryString, RefusesWhatIsOverTheLimitsAsTooLarge) {
  std::string many;
  // The loop includes its bound, giving one parameter too many. Numbered names keep the duplicate
  // check from refusing the query first.
  for (std::size_t k = 0; k <= MaxQueryParameters; ++k) many += "p" + std::to_string(k) + "=1&";
  const std::string cases[] = {
      std::string(MaxQueryBytes + 1, 'a'),
      many,
      std::string(MaxParameterNameBytes + 1, 'n') + "=1",
      "q=" + std::string(MaxParameterValueBytes + 1, 'v'),
  };
  for (const std::string& query : cases) {
    const QueryReading reading = ReadQueryString(query);
    EXPECT_NE(reading.error, "") << query.substr(0, 40);
    EXPECT_TRUE(reading.tooLarge) << query.substr(0, 40);
  }
  // At the limits themselves, all is read.
  const QueryReading atLimit =
      ReadQueryString(std::string(MaxParameterNameBytes, 'n') + "=" +
                      std::string(MaxParameterValueBytes, 'v'));
  // This also needs MaxQueryBytes to be at least the name limit plus the value limit plus one for
  // the equals sign.
  EXPECT_EQ(atLimit.error, "");
}

TEST(DecodePathSegment, KeepsPlusAndRefusesControls) {
  // The decoded slash belongs to the segment, so a path must be split before decoding, or this id
  // would become two segments.
  EXPECT_EQ(DecodePathSegment("noaa%2F8443970"), "noaa/8443970");
  EXPECT_EQ(DecodePathSegment("a+b"), "a+b");
  EXPECT_EQ(DecodePathSegment("..%2F..%2Fetc"), "../../etc");  // decoded, judged by the caller
  EXPECT_FALSE(DecodePathSegment("a%00b").has_value());
  // G is no hex digit; in the next check the digits are good, but the byte FE never occurs in
  // UTF-8.
  EXPECT_FALSE(DecodePathSegment("%G1").has_value());
  EXPECT_FALSE(DecodePathSegment("%FE").has_value());
}

}  // namespace
}  // namespace tide
