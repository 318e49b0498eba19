// tidepred-drawing.so: the pictures drawn with cairo, a module that the
// programs load only when they draw (graph, the calendar's PDF), so that the
// other commands start without cairo, fontconfig and FreeType. Its one
// exported function gives its calls; each catches what it throws.
#include <exception>
#include <string>
#include <vector>

#include "core/program_version.hpp"
#include "drawing/graph_fonts.hpp"
#include "drawing/month_pdf.hpp"
#include "drawing/render_graph.hpp"
#include "drawing_calls/drawing_calls.hpp"

namespace {

constexpr const char* UnknownFailure = "drawing failed";

// Runs `draw`, which returns its status, so that no exception leaves the
// module: what it throws becomes the problem's text and a failed status.
template <class Draw>
tide::DrawingStatus Guarded(tide::DrawnBytes problem, Draw draw) {
  try {
    return draw();
  } catch (const std::exception& error) {
    problem.Add(error.what());
  } catch (...) {
    problem.Add(UnknownFailure);
  }
  return tide::DrawingStatus::Failed;
}

tide::DrawingStatus DrawGraph(const tide::GraphPicture& picture, tide::GraphFormat format,
                              int& leastHeight, tide::DrawnBytes bytes, tide::DrawnBytes problem) {
  return Guarded(problem, [&] {
    const tide::GraphFonts fonts;
    leastHeight = tide::LeastRenderedHeight(picture, fonts);
    if (picture.height < leastHeight) return tide::DrawingStatus::TooLow;
    bytes.Add(tide::RenderGraph(picture, format, fonts));
    return tide::DrawingStatus::Drawn;
  });
}

tide::DrawingStatus DrawMonth(const tide::MonthHeading& heading,
                              const std::vector<tide::MonthDay>& days, tide::PaperSize paper,
                              tide::DrawnBytes bytes, tide::DrawnBytes problem) {
  return Guarded(problem, [&] {
    bytes.Add(tide::DrawMonthPdf(heading, days, paper));
    return tide::DrawingStatus::Drawn;
  });
}

constexpr tide::DrawingCalls Calls{tide::DrawingCallsVersion, tide::ProgramVersion.data(),
                                   DrawGraph, DrawMonth};

}  // namespace

extern "C" __attribute__((visibility("default"))) const tide::DrawingCalls* tide_drawing_calls() {
  return &Calls;
}
