/*
 * Adds a layer of text elements and a title to a finished SVG document held in a string. Each
 * placed text becomes one element with its colour, alignment and escaped content. The places to
 * insert are found by plain string searches, not by parsing.
 */
#include "drawing/svg_text_layer.hpp"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "drawing/graph_fonts.hpp"

namespace tide {
namespace {

std::string HexColour(Colour c) {
  // Channels run from 0 to 1: 0.5 gives 127.5, rounded to 128 and written 80. Within that range
  // the seven characters and the terminator just fill `text`.
  const auto byte = [](double v) { return static_cast<unsigned>(std::lround(v * 255)); };
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.red), byte(c.green), byte(c.blue));
  return text;
}

const char* Anchor(TextAlign align) {
  switch (align) {
    case TextAlign::Centre:
      return "middle";
    case TextAlign::Right:
      return "end";
    case TextAlign::Left:
      break;
  }
  return "start";
}

std::string TextElement(const PlacedText& t) {
  char head[256];
  std::snprintf(head, sizeof head,
                "<text x=\"%.2f\" y=\"%.2f\" font-size=\"%.1f\"%s fill=\"%s\" "
                "text-anchor=\"%s\">",
                t.x, t.baseline, t.style.size, t.style.bold ? " font-weight=\"bold\"" : "",
                HexColour(t.colour).c_str(), Anchor(t.align));
  // The text itself is joined outside the fixed buffer, so its length cannot cut the element
  // short.
  return head + EscapeXml(t.text) + "</text>\n";
}

}  // namespace

std::string EscapeXml(std::string_view text) {
  std::string escaped;
  // Bytes of 0x80 and above, as in UTF-8, pass through unchanged; the unsigned cast below keeps
  // them from counting as negative and being dropped.
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&apos;";
        break;
      default:
        // Control characters other than tab and line ends are not allowed in XML 1.0.
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r')
          escaped += c;
    }
  }
  return escaped;
}

std::string WithSvgText(std::string svg, const std::vector<PlacedText>& texts,
                        std::string_view title) {
  const std::size_t open = svg.find("<svg");
  const std::size_t openEnd = open == std::string::npos ? open : svg.find('>', open);
  const std::size_t close = svg.rfind("</svg>");
  if (openEnd == std::string::npos || close == std::string::npos || close < openEnd)
    throw std::runtime_error("the SVG drawing came out incomplete");
  std::string layer = "<g font-family=\"" + std::string(GraphFontFamily) + ", sans-serif\">\n";
  for (const PlacedText& t : texts) layer += TextElement(t);
  layer += "</g>\n";
  // The later place is filled first, since inserting the title first would shift `close`.
  svg.insert(close, layer);
  svg.insert(openEnd + 1, "\n<title>" + EscapeXml(title) + "</title>");
  return svg;
}

}  // namespace tide
