#include "print_tool/pdf_writer.hpp"

#include <cairo-pdf.h>
#include <malloc.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "print_tool/print_error.hpp"
#include "print_tool/text_writer.hpp"

namespace tide {
namespace {

// The printer's page in points: 80 columns of 7.2 pt, lines of 12 pt.
constexpr double PrintLineWidth = 576.0;
constexpr double LinePitch = 12.0;
constexpr double NormalAdvance = 7.2;              // 10 characters an inch
constexpr double CondensedAdvance = 72.0 / 17.14;  // 17.14 characters an inch
constexpr double PaperMargin = 36.0;
constexpr int FormLines = 66;  // 11 inches at 6 lines an inch

// cairo takes a large block for each page and gives it back at the page's
// end; with the C library's default threshold the top of the heap is then
// handed back to the system and asked for again, page after page, and the
// cost of that grows with the heap: a stream of many pages took time that
// grew faster than its length. Keeping this much free at the top makes the
// pages cost the same however many came before.
constexpr int KeptFreeHeap = 4 * 1024 * 1024;

// The stream's page length, within what the paper holds.
int PageLines(const PrintLine& line) {
  return std::clamp(line.pageLength, 1, FormLines);
}

}  // namespace

// cairo keeps no error number, and (1.16) the surface's status after finish
// did not show a failed write to standard output, so the callback keeps the
// first failure itself; after it nothing more is written.
cairo_status_t PdfWriter::WriteToOutput(void* closure, const unsigned char* data,
                                        unsigned int length) {
  auto* output = static_cast<Output*>(closure);
  if (output->failed) return CAIRO_STATUS_WRITE_ERROR;
  errno = 0;
  if (std::fwrite(data, 1, length, output->file) == length) return CAIRO_STATUS_SUCCESS;
  output->failed = true;
  output->error = errno;
  return CAIRO_STATUS_WRITE_ERROR;
}

PdfWriter::PdfWriter(std::FILE* output, std::string what, const PrintFonts& fonts, PaperSize paper)
    : output_{output}, what_(std::move(what)), paper_(paper) {
  ::mallopt(M_TRIM_THRESHOLD, KeptFreeHeap);
  surface_ =
      cairo_pdf_surface_create_for_stream(WriteToOutput, &output_, paper.width, paper.height);
  cairo_ = cairo_create(surface_);
  if (cairo_status(cairo_) != CAIRO_STATUS_SUCCESS) {
    // The destructor does not run for a constructor that throws.
    const std::string reason = cairo_status_to_string(cairo_status(cairo_));
    cairo_destroy(cairo_);
    cairo_surface_destroy(surface_);
    throw PrintError("cannot make a PDF: " + reason);
  }
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "tidepred-print");
  SetUpFaces(fonts);
}

PdfWriter::~PdfWriter() {
  for (auto& condensed : faces_) {
    for (Face& face : condensed) cairo_scaled_font_destroy(face.font);
  }
  cairo_destroy(cairo_);
  cairo_surface_destroy(surface_);
}

// Each face is sized so that a glyph cell is exactly one printer cell: its
// ascent and descent make the line pitch, its advance the character width.
void PdfWriter::SetUpFaces(const PrintFonts& fonts) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_matrix_t identity;
  cairo_matrix_init_identity(&identity);
  for (int condensed = 0; condensed < 2; ++condensed) {
    for (int bold = 0; bold < 2; ++bold) {
      cairo_font_face_t* face = bold != 0 ? fonts.Bold() : fonts.Regular();
      cairo_scaled_font_t* unit = cairo_scaled_font_create(face, &identity, &identity, options);
      cairo_font_extents_t extents;
      cairo_scaled_font_extents(unit, &extents);
      cairo_text_extents_t m;
      cairo_scaled_font_text_extents(unit, "M", &m);
      cairo_scaled_font_destroy(unit);
      const double advance = condensed != 0 ? CondensedAdvance : NormalAdvance;
      const double height = LinePitch / (extents.ascent + extents.descent);
      cairo_matrix_t size;
      cairo_matrix_init_scale(&size, advance / m.x_advance, height);
      faces_[condensed][bold] = {cairo_scaled_font_create(face, &size, &identity, options),
                                 advance};
      if (condensed == 0 && bold == 0) ascent_ = extents.ascent * height;
    }
  }
  cairo_font_options_destroy(options);
}

const PdfWriter::Face& PdfWriter::FaceOf(const PrintCell& cell) const {
  return faces_[cell.condensed ? 1 : 0][cell.emphasised ? 1 : 0];
}

void PdfWriter::StartPageIfNeeded() {
  if (pageOpen_) return;
  pageOpen_ = true;
  brokeAtFullPage_ = false;
  // The printer's page, scaled to fit within the margins and centred.
  const double scale = std::min((paper_.width - 2 * PaperMargin) / PrintLineWidth,
                                (paper_.height - 2 * PaperMargin) / (FormLines * LinePitch));
  cairo_identity_matrix(cairo_);
  cairo_translate(cairo_, (paper_.width - PrintLineWidth * scale) / 2,
                  (paper_.height - FormLines * LinePitch * scale) / 2);
  cairo_scale(cairo_, scale, scale);
  cairo_set_source_rgb(cairo_, 0, 0, 0);
}

void PdfWriter::CheckOutput() const {
  if (output_.failed) FailedWrite(what_, output_.error);
}

void PdfWriter::Line(const PrintLine& line) {
  CheckOutput();
  const bool blank = std::all_of(line.cells.begin(), line.cells.end(),
                                 [](const PrintCell& cell) { return cell.glyph == U' '; });
  if (line.ending == LineEnding::FormFeed && blank && !pageOpen_ && brokeAtFullPage_) {
    brokeAtFullPage_ = false;  // the page has just been turned
    return;
  }
  StartPageIfNeeded();
  // A blank piece of a long line still moves the carriage along.
  if (!blank || line.ending == LineEnding::Continues) DrawLine(line);
  pageHasInk_ = pageHasInk_ || !blank;
  if (line.ending == LineEnding::Continues) return;
  x_ = 0;
  if (line.ending == LineEnding::FormFeed) {
    EndPage();
    return;
  }
  if (++lineOnPage_ >= PageLines(line)) {
    EndPage();
    brokeAtFullPage_ = true;
  }
}

// Runs of cells in one face from where the carriage is, wrapped at the end
// of the printed line like the printer does.
void PdfWriter::DrawLine(const PrintLine& line) {
  double x = x_;
  std::size_t start = 0;
  while (start < line.cells.size()) {
    const Face& face = FaceOf(line.cells[start]);
    std::size_t end = start;
    PrintLine run;
    while (end < line.cells.size() && &FaceOf(line.cells[end]) == &face &&
           x + static_cast<double>(end - start + 1) * face.advance <= PrintLineWidth + 0.01) {
      run.cells.push_back(line.cells[end]);
      ++end;
    }
    if (end == start) {  // the line is full: the rest goes on the next line
      x = 0;
      if (++lineOnPage_ >= PageLines(line)) EndPage();
      StartPageIfNeeded();
      continue;
    }
    DrawRun(LineText(run), face, x, lineOnPage_ * LinePitch + ascent_);
    x += static_cast<double>(end - start) * face.advance;
    start = end;
  }
  x_ = x;
}

void PdfWriter::DrawRun(const std::string& text, const Face& face, double x, double baseline) {
  cairo_set_scaled_font(cairo_, face.font);
  cairo_move_to(cairo_, x, baseline);
  cairo_show_text(cairo_, text.c_str());
}

void PdfWriter::EndPage() {
  StartPageIfNeeded();
  cairo_show_page(cairo_);
  ++pages_;
  pageOpen_ = false;
  pageHasInk_ = false;
  lineOnPage_ = 0;
}

void PdfWriter::End() {
  if (finished_) return;
  finished_ = true;
  // A PDF needs a page; the lines after the last form feed make one only if
  // they printed something.
  if (pageHasInk_ || pages_ == 0) EndPage();
  cairo_surface_finish(surface_);
  CheckOutput();
  const cairo_status_t status = cairo_surface_status(surface_);
  if (status != CAIRO_STATUS_SUCCESS) {
    throw PrintError("cannot write " + what_ + ": " + cairo_status_to_string(status));
  }
  errno = 0;
  if (std::fflush(output_.file) != 0) FailedWrite(what_, errno);
}

}  // namespace tide
