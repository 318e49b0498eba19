/*
 * Turns a picture description into the bytes of an SVG, PDF or PNG file by running one drawing
 * routine against a cairo surface made for the format. SVG and PDF surfaces stream into a string,
 * which is whole only once the surface is finished; a PNG is drawn into memory held beside the
 * surface and encoded afterwards. For an SVG, the texts gathered while drawing are put in as text
 * elements at the end. The least height is measured with the same text code on a throwaway
 * surface.
 */
#include "drawing/render_graph.hpp"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "drawing/cairo_draw.hpp"
#include "drawing/cairo_handles.hpp"
#include "drawing/draw_axes.hpp"
#include "drawing/draw_events.hpp"
#include "drawing/draw_plot.hpp"
#include "drawing/graph_fonts.hpp"
#include "drawing/graph_layout.hpp"
#include "drawing/graph_text.hpp"
#include "drawing/huge_page_memory.hpp"
#include "drawing/png_encoder.hpp"
#include "drawing/svg_text_layer.hpp"

namespace tide {
namespace {

// Points of a PDF page per pixel of 1/96 inch.
constexpr double PointsPerPixel = 72.0 / GraphPixelsPerInch;

// A PNG's pixels are drawn in `pixels`, which must outlive the surface.
Surface MakeSurface(const GraphPicture& picture, GraphFormat format, std::string& bytes,
                    std::optional<HugePageMemory>& pixels) {
  const double width = picture.width, height = picture.height;
  switch (format) {
    case GraphFormat::Svg: {
      Surface surface(cairo_svg_surface_create_for_stream(AppendBytes, &bytes, width, height));
      cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PX);
      return surface;
    }
    case GraphFormat::Pdf: {
      Surface surface(cairo_pdf_surface_create_for_stream(
          AppendBytes, &bytes, width * PointsPerPixel, height * PointsPerPixel));
      if (!picture.caption.empty())
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE,
                                       picture.caption.front().c_str());
      cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "tidepred");
      return surface;
    }
    case GraphFormat::Png:
      break;
  }
  // Cairo sets the bytes per row, and the buffer must match them: at 4 bytes a pixel, 1200 x 500
  // gives a stride of 4800 and 2,400,000 bytes.
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, picture.width);
  pixels.emplace(static_cast<std::size_t>(stride) * static_cast<std::size_t>(picture.height));
  return Surface(cairo_image_surface_create_for_data(pixels->Data(), CAIRO_FORMAT_RGB24,
                                                     picture.width, picture.height, stride));
}

// cairo numbers its surfaces across the whole process and names an SVG's
// drawing after its surface, so that a second picture in one process would
// differ from the first in that name alone. Every SVG keeps the name that a
// picture drawn first in its process had, whatever the process drew before.
std::string WithSteadySurfaceName(std::string svg) {
  constexpr std::string_view Opening = "<g id=\"surface";
  constexpr std::string_view Steady = "2";
  // Only the first match is changed: `surface17` becomes `surface2`, up to the closing quote. A
  // document without the mark comes back as it was.
  const std::size_t at = svg.find(Opening);
  if (at == std::string::npos) return svg;
  const std::size_t number = at + Opening.size();
  const std::size_t end = svg.find('"', number);
  if (end == std::string::npos) return svg;
  svg.replace(number, end - number, Steady);
  return svg;
}

void Draw(cairo_t* cairo, GraphText& text, const GraphPicture& picture) {
  FillBox(cairo, {0, 0, static_cast<double>(picture.width), static_cast<double>(picture.height)},
          ColoursOf(picture.theme).page);
  const GraphLayout layout = LayOutGraph(picture, text);
  DrawPlotGround(cairo, picture, layout);
  DrawCurve(cairo, picture, layout);
  DrawAxes(cairo, text, picture, layout);
  // The direction texts are placed and measured before the events, which are given their boxes,
  // but drawn after them, so they lie on top.
  const std::vector<PlacedText> directions = DirectionTexts(text, picture, layout);
  std::vector<Box> taken;
  for (const PlacedText& direction : directions) taken.push_back(BoxOf(text, direction));
  DrawEvents(cairo, text, picture, layout, taken);
  for (const PlacedText& direction : directions) text.Draw(direction);
  DrawCaption(text, picture);
}

}  // namespace

int LeastRenderedHeight(const GraphPicture& picture) {
  return LeastRenderedHeight(picture, GraphFonts());
}

int LeastRenderedHeight(const GraphPicture& picture, const GraphFonts& fonts) {
  // Nothing is drawn here; the one-pixel surface only provides the context that text measuring
  // needs.
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1));
  CheckCairo(cairo_surface_status(surface.get()));
  const Context cairo(cairo_create(surface.get()));
  const GraphText text(cairo.get(), fonts, false);
  return LeastGraphHeight(picture, text);
}

std::string RenderGraph(const GraphPicture& picture, GraphFormat format) {
  return RenderGraph(picture, format, GraphFonts());
}

std::string RenderGraph(const GraphPicture& picture, GraphFormat format, const GraphFonts& fonts) {
  // At the upper limit a PNG has 20000 rows of 60001 bytes, about 1.2 billion, which stays under
  // the 2^31 bytes that StripedDeflate accepts.
  if (picture.width < 1 || picture.height < 1 || picture.width > 20000 || picture.height > 20000)
    throw std::runtime_error("a picture must be 1 to 20000 pixels wide and high");
  // Both are declared before the surface and so destroyed after it: cairo keeps the address of
  // `bytes` for its stream and draws straight into `pixels`.
  std::string bytes;
  std::optional<HugePageMemory> pixels;
  const Surface surface = MakeSurface(picture, format, bytes, pixels);
  CheckCairo(cairo_surface_status(surface.get()));
  std::vector<PlacedText> texts;
  {
    const Context cairo(cairo_create(surface.get()));
    // Draw works in pixels for every format; the scale of 0.75 turns a width of 1200 pixels into
    // 900 points.
    if (format == GraphFormat::Pdf) cairo_scale(cairo.get(), PointsPerPixel, PointsPerPixel);
    GraphText text(cairo.get(), fonts, format == GraphFormat::Svg);
    Draw(cairo.get(), text, picture);
    // A cairo context keeps its first error and ignores later calls, so one check after drawing
    // covers them all. The texts are taken out before `text` ends with the block.
    CheckCairo(cairo_status(cairo.get()));
    texts = text.Kept();
  }
  if (format == GraphFormat::Png) {
    return EncodePng(surface.get(), GraphPixelsPerInch);
  }
  // Finishing makes cairo write out the rest of the document, so `bytes` may be read, and write
  // errors show in the status, only from here on.
  cairo_surface_finish(surface.get());
  CheckCairo(cairo_surface_status(surface.get()));
  if (format == GraphFormat::Svg)
    return WithSvgText(WithSteadySurfaceName(std::move(bytes)), texts,
                       picture.caption.empty() ? "tide" : picture.caption.front());
  return bytes;
}

}  // namespace tide
