/*
 * Renders small tide pictures to PNG, SVG and PDF and examines the returned bytes directly: chunk
 * offsets, text elements, page box. Most tests start from the picture TwoDays builds and change
 * only the fields they are about. Others cover the choice of format by file name, the least height
 * a caption needs and the SVG text helpers. Sizes are given in pixels at 96 to the inch, which
 * each format expresses in its own way.
 */
#include "drawing/render_graph.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <regex>
#include <string>

#include "graph/graph_format.hpp"
#include "drawing/png_encoder.hpp"
#include "drawing/svg_text_layer.hpp"

namespace tide {
namespace {

// Two days of a plain semidiurnal curve with its four turning points a day.
GraphPicture TwoDays() {
  GraphPicture picture;
  picture.caption = {"TEST HARBOUR", "local standard time, UTC-05:00 & more <text>"};
  picture.units = "ft";
  picture.from = 0;
  picture.to = 48;
  const double speed = 2 * std::acos(-1.0) / 12.42;
  // Both ends are included: 1201 samples, 0.04 hours apart, the last exactly at hour 48.
  for (int i = 0; i <= 1200; ++i) {
    const double t = 48.0 * i / 1200;
    picture.curve.push_back({t, 5 + 4 * std::cos(speed * t)});
  }
  // The cosine starts at a high at hour 0, so a turning point follows every 6.21 hours: odd k is a
  // low of 5 - 4 = 1, even k a high of 5 + 4 = 9. The last is k = 7 at 43.47, since k = 8 would
  // fall at 49.68.
  for (int k = 1; k * 6.21 < 48; ++k)
    picture.events.push_back({k % 2 ? TideEventKind::Low : TideEventKind::High,
                              k * 6.21,
                              k % 2 ? 1.0 : 9.0,
                              {"label" + std::to_string(k), "value"}});
  const ClockShift standard = [](double) { return 0.0; };
  // This day number puts hour 0 at the start of 1 December 2026, the date the SVG test looks for.
  picture.days = DisplayedDays(0, 48, 2461375.5, standard);
  picture.hours = DisplayedHours(0, 48, standard);
  // The first night begins before the picture and the last ends after it, so drawing has to cope
  // with spans that cross its edges.
  picture.nights = {{-7, 7}, {17, 31}, {41, 55}};
  return picture;
}

std::uint32_t BigEndianAt(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  // Without the cast to unsigned char, a byte above 127 could be sign-extended and overwrite the
  // higher bits with ones. The bytes 00 00 0e c4 give 0x0ec4 = 3780.
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

TEST(GraphFormatOf, TheExtensionInAnyCaseChoosesTheFormat) {
  // A name needs something before its dot and a known extension after it, and a dot in a folder's
  // name does not count.
  const std::pair<const char*, std::optional<GraphFormat>> cases[] = {
      {"tide.svg", GraphFormat::Svg}, {"out/TIDE.PNG", GraphFormat::Png},
      {"a.b.Pdf", GraphFormat::Pdf},  {"tide.jpeg", std::nullopt},
      {"svg", std::nullopt},          {".png", std::nullopt},
      {"dir.png/tide", std::nullopt}, {"tide.", std::nullopt},
  };
  for (const auto& [name, format] : cases) EXPECT_EQ(GraphFormatOf(name), format) << name;
}

TEST(RenderGraph, PngHasTheSizeAndSaysNinetySixPixelsPerInch) {
  GraphPicture picture = TwoDays();
  picture.width = 640;
  picture.height = 300;
  const std::string png = RenderGraph(picture, GraphFormat::Png);
  ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  // The signature takes 8 bytes, the chunk's length and type 4 each, so its data begin at 16.
  EXPECT_EQ(BigEndianAt(png, 16), 640u);  // IHDR width and height
  EXPECT_EQ(BigEndianAt(png, 20), 300u);
  // IHDR has 13 bytes of data and a 4-byte CRC, ending at 16 + 13 + 4 = 33. The next chunk's type
  // is therefore at 37, its data at 41 and, 9 bytes on, its CRC at 50.
  ASSERT_EQ(png.substr(37, 4), "pHYs");
  EXPECT_EQ(BigEndianAt(png, 41), 3780u);  // 96 / 0.0254 pixels per metre
  EXPECT_EQ(BigEndianAt(png, 45), 3780u);
  EXPECT_EQ(png[49], 1);                         // the unit is the metre
  EXPECT_EQ(BigEndianAt(png, 50), 0x952b0e1bu);  // CRC-32 of the chunk, from Python's zlib
}

TEST(RenderGraph, SvgCarriesItsTextsAsTextInPixels) {
  const std::string svg = RenderGraph(TwoDays(), GraphFormat::Svg);
  EXPECT_NE(svg.find("width=\"1200px\" height=\"500px\""), std::string::npos);
  EXPECT_NE(svg.find("<title>TEST HARBOUR</title>"), std::string::npos);
  EXPECT_NE(svg.find(">local standard time, UTC-05:00 &amp; more &lt;text&gt;</text>"),
            std::string::npos);
  // Label placement may leave out a label that finds no room, so this also says that all seven fit
  // at the default size.
  for (int k = 1; k * 6.21 < 48; ++k)
    EXPECT_NE(svg.find(">label" + std::to_string(k) + "</text>"), std::string::npos) << k;
  EXPECT_NE(svg.find(">Tuesday 1 December 2026</text>"), std::string::npos);
  // The top tick alone carries the unit, and it covers the highest value, 9.
  const std::regex unitTick(R"(>(\d+) ft</text>)");
  const auto ticks =
      std::distance(std::sregex_iterator(svg.begin(), svg.end(), unitTick), std::sregex_iterator());
  EXPECT_EQ(ticks, 1);
  std::smatch top;
  ASSERT_TRUE(std::regex_search(svg, top, unitTick));
  EXPECT_GE(std::stoi(top[1]), 9);
  // The closing tag has 6 characters, so 7 from the end leaves exactly one after it, and nothing
  // else may follow.
  EXPECT_EQ(svg.rfind("</svg>"), svg.size() - 7);
}

TEST(RenderGraph, TheSamePictureIsTheSameSvgEveryTimeInOneProcess) {
  const std::string first = RenderGraph(TwoDays(), GraphFormat::Svg);
  RenderGraph(TwoDays(), GraphFormat::Png);  // other surfaces in between
  const std::string again = RenderGraph(TwoDays(), GraphFormat::Svg);
  EXPECT_EQ(again, first);
  // Equality alone would not show which number is used. The id must be this one however many
  // surfaces the process has already drawn.
  EXPECT_NE(first.find("<g id=\"surface2\">"), std::string::npos);
}

TEST(RenderGraph, PdfIsOnePageOfTheSizeAtNinetySixPixelsPerInch) {
  const std::string pdf = RenderGraph(TwoDays(), GraphFormat::Pdf);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("/Count 1"), std::string::npos);
  // A point is 1/72 inch, so 1200 * 72 / 96 = 900 and 500 * 72 / 96 = 375.
  EXPECT_NE(pdf.find("/MediaBox [ 0 0 900 375 ]"), std::string::npos);  // 1200 x 500 px in points
}

TEST(RenderGraph, ThemesAndTinySizesAllDraw) {
  GraphPicture picture = TwoDays();
  picture.theme = GraphTheme::Dark;
  // Far too small to hold the caption and axes, yet RenderGraph must still return a picture. Only
  // a size such as the zero width below makes it throw.
  picture.width = 40;
  picture.height = 20;
  EXPECT_GT(RenderGraph(picture, GraphFormat::Png).size(), 100u);
  picture.curve.clear();
  picture.events.clear();
  EXPECT_GT(RenderGraph(picture, GraphFormat::Svg).size(), 100u);
  picture.width = 0;
  EXPECT_THROW(RenderGraph(picture, GraphFormat::Png), std::runtime_error);
}

// A caption line too long for the width is broken into lines, and the
// picture then needs more rows; the least height grows with every line.
TEST(LeastRenderedHeight, GrowsWithTheCaptionsLinesAtTheWidth) {
  GraphPicture picture = TwoDays();
  picture.caption[1] = "UTC-05:00";
  picture.width = 1200;
  const int wide = LeastRenderedHeight(picture);
  EXPECT_GT(wide, 150);  // the size the command once allowed cannot hold it
  EXPECT_LT(wide, 300);
  picture.width = 300;
  EXPECT_EQ(LeastRenderedHeight(picture), wide);  // both lines still fit 300 pixels
  picture.caption[1] += " and a clock that says much more about itself than fits";
  const int twoLines = LeastRenderedHeight(picture);
  picture.caption[1] += " on one line of a narrow picture, or even on two of them";
  const int threeLines = LeastRenderedHeight(picture);
  EXPECT_GT(twoLines, wide);
  EXPECT_GT(threeLines, twoLines);
  // Each addition must cost exactly one more line. Heights are whole pixels, so rounding may make
  // two equal steps differ by one.
  EXPECT_NEAR(threeLines - twoLines, twoLines - wide, 1);  // a caption line each
}

TEST(RenderGraph, HugeValuesKeepTheValueAxisNarrow) {
  GraphPicture picture = TwoDays();
  // Values of 1 to 9 become 1e300 to 9e300, still below the double limit of about 1.8e308, so the
  // axis is tested with huge but finite numbers.
  for (GraphSample& s : picture.curve) s.value *= 1e300;
  for (GraphEvent& e : picture.events) e.value *= 1e300;
  const std::string svg = RenderGraph(picture, GraphFormat::Svg);
  EXPECT_TRUE(std::regex_search(svg, std::regex(R"(>\d(\.\d+)?e\+30\d ft</text>)")));
  // A run of ten zeros would mean that a value was written out in full, which would widen the
  // axis.
  EXPECT_EQ(svg.find("0000000000"), std::string::npos);
}

TEST(WithSvgText, RefusesWhatIsNotAnSvgDocument) {
  EXPECT_THROW(WithSvgText("<html></html>", {}, "x"), std::runtime_error);
  // XML 1.0 does not allow the control character 1 even as an escape, so it is dropped, while the
  // five markup characters become entities.
  EXPECT_EQ(EscapeXml("a\x01<b>&\"'"), "a&lt;b&gt;&amp;&quot;&apos;");
}

}  // namespace
}  // namespace tide
