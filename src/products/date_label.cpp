/*
 * Builds the label from a numeric picture for the year and two-character month and day.
 */
#include "products/date_label.hpp"

namespace tide {

void PrintDateLabel(EchoOutput& out, const DayCursor& cursor) {
  out.LineEnd();
  out.Picture("####", cursor.year);
  out.Text("/");
  out.Text(TwoCharacterForm(cursor.month));
  out.Text("/");
  out.Text(TwoCharacterForm(cursor.day));
}

}  // namespace tide
