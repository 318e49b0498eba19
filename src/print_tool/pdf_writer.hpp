#pragma once

#include <cairo.h>

#include <cstdio>
#include <string>
#include <vector>

#include "print_tool/paper_size.hpp"
#include "print_tool/print_fonts.hpp"
#include "print_tool/print_line.hpp"

namespace tide {

// The printed lines as PDF pages through cairo: the page of a dot-matrix
// printer (80 characters of a tenth of an inch, 66 lines of a sixth, in 8 by
// 11 inches) scaled onto the paper, condensed characters at 17.1 an inch,
// emphasised ones bold. The glyphs fill their cells, so that box and block
// characters join into frames and curves. A form feed ends a page, and so
// does a page full of lines; after the last form feed a page is made only if
// something was printed on it. A failed write (a full disk, a closed pipe)
// stops the work at the next line: FailedWrite with `what`, the name of the
// output in messages.
class PdfWriter : public PrintSink {
 public:
  // Writes to output (not closed here); PrintError when cairo cannot start.
  PdfWriter(std::FILE* output, std::string what, const PrintFonts& fonts, PaperSize paper);
  ~PdfWriter() override;
  PdfWriter(const PdfWriter&) = delete;
  PdfWriter& operator=(const PdfWriter&) = delete;

  void Line(const PrintLine& line) override;
  // Finishes the file; PrintError when it could not be written.
  void End() override;

  int Pages() const { return pages_; }

 private:
  // What cairo's write callback writes to, and the first write's failure.
  struct Output {
    std::FILE* file = nullptr;
    bool failed = false;
    int error = 0;  // errno of the failed write
  };

  struct Face {
    cairo_scaled_font_t* font = nullptr;
    double advance = 0;
  };

  static cairo_status_t WriteToOutput(void* closure, const unsigned char* data,
                                      unsigned int length);
  void SetUpFaces(const PrintFonts& fonts);
  void DrawLine(const PrintLine& line);
  void DrawRun(const std::string& text, const Face& face, double x, double baseline);
  const Face& FaceOf(const PrintCell& cell) const;
  void EndPage();
  void StartPageIfNeeded();
  void CheckOutput() const;

  Output output_;
  std::string what_;
  PaperSize paper_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cairo_ = nullptr;
  Face faces_[2][2];  // [condensed][emphasised]
  double ascent_ = 0;
  double x_ = 0;  // where the carriage is, within a line sent in pieces
  int lineOnPage_ = 0;
  bool pageOpen_ = false;  // a page has lines or ink on it
  bool pageHasInk_ = false;
  bool brokeAtFullPage_ = false;
  int pages_ = 0;
  bool finished_ = false;
};

}  // namespace tide
