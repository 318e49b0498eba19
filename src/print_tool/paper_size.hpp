#pragma once

namespace tide {

// The paper that printed pages are laid out on, in points.
struct PaperSize {
  double width;
  double height;
};
inline constexpr PaperSize A4Paper{595.276, 841.89};
inline constexpr PaperSize LetterPaper{612.0, 792.0};

}  // namespace tide
