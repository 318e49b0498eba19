// The free-format and picture forms of any double (every bit pattern: NaN,
// infinities, subnormals, huge and tiny values) and any picture. Free format
// keeps its sign position and trailing blank and reads back as the value
// rounded to 16 significant digits; a picture that fits keeps its width and
// shows the value rounded to its decimals, for single-precision values too.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/number_format.hpp"
#include "fuzz_check.hpp"

namespace {

using tide::fuzz::Check;
using tide::fuzz::Fail;

// The number a free-format or picture text shows, read with a D exponent too.
double ReadBack(std::string text) {
  for (char& c : text) {
    if (c == 'D') c = 'E';
  }
  return std::strtod(text.c_str(), nullptr);
}

// The value rounded to `digits` significant digits, half away from zero on its
// exact decimal expansion (glibc writes every digit a double has, at most 767).
double RoundedToDigits(double value, int digits) {
  if (value == 0) return 0;
  char buffer[900];
  std::snprintf(buffer, sizeof buffer, "%.800e", std::fabs(value));
  std::string mantissa;
  const char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (*p != '.') mantissa.push_back(*p);
  }
  int exponent = std::atoi(p + 1);
  std::string kept = mantissa.substr(0, static_cast<std::size_t>(digits));
  if (mantissa[static_cast<std::size_t>(digits)] >= '5') {
    std::size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i == 0) {
      kept.insert(kept.begin(), '1');
      ++exponent;
    } else {
      ++kept[i - 1];
    }
  }
  const std::string text = std::string(value < 0 ? "-" : "") + kept.substr(0, 1) + "." +
                           kept.substr(1) + "e" + std::to_string(exponent);
  return std::strtod(text.c_str(), nullptr);
}

void CheckFree(const std::string& text, double value, int digits, std::size_t longest) {
  Check(text.size() >= 3 && text.back() == ' ', "trailing blank", text);
  Check(text.front() == ' ' || text.front() == '-', "sign position", text);
  Check(text.size() <= longest, "free format too long", text);
  if (std::isnan(value)) {
    Check(text == " NAN ", "not-a-number named", text);
  } else if (std::isinf(value)) {
    Check(text == (value < 0 ? "-INF " : " INF "), "infinity named", text);
  } else {
    Check((text.front() == '-') == (value < 0 && RoundedToDigits(value, digits) != 0),
          "sign of the value", text);
    Check(ReadBack(text) == RoundedToDigits(value, digits), "reads back", text);
  }
}

struct Field {
  std::size_t begin = std::string_view::npos;
  std::size_t width = 0;
  int decimals = 0;
};

// Where the picture's numeric field is: the first run of "#" with at most one
// ".", which may also start the run when a "#" follows it.
Field FindField(std::string_view picture) {
  Field field;
  for (std::size_t i = 0; i < picture.size(); ++i) {
    const bool point = picture[i] == '.' && i + 1 < picture.size() && picture[i + 1] == '#';
    if (picture[i] == '#' || point) {
      field.begin = i;
      break;
    }
  }
  if (field.begin == std::string_view::npos) return field;
  bool hasPoint = false;
  std::size_t i = field.begin;
  for (; i < picture.size(); ++i) {
    if (picture[i] == '#') {
      if (hasPoint) ++field.decimals;
    } else if (picture[i] == '.' && !hasPoint) {
      hasPoint = true;
    } else {
      break;
    }
  }
  field.width = i - field.begin;
  return field;
}

void CheckPicture(std::string_view picture, double value) {
  const std::string text = tide::FormatPicture(picture, value);
  const Field field = FindField(picture);
  if (field.begin == std::string_view::npos) {
    Check(text == picture, "a picture without a field is copied");
    return;
  }
  Check(text.compare(0, field.begin, picture.substr(0, field.begin)) == 0, "text before field");
  if (text.size() == picture.size() && text[field.begin] != '%') {
    const std::string shown = text.substr(field.begin, field.width);
    if (!std::isfinite(value)) Fail("a non-finite value shown without %", text);
    // Rounded half away from zero to the field's decimals: never more than half
    // a unit of the last place away (the decimal text of the bound is exact).
    const double shownValue = ReadBack(shown);
    const double unit = std::pow(10.0, -field.decimals);
    const double error = std::fabs(shownValue - value);
    Check(error <= 0.5 * unit * (1 + 1e-9) + std::fabs(value) * 1e-15, "rounded to the field",
          text);
  } else {
    Check(text.size() > field.begin && text[field.begin] == '%', "an over-wide value starts with %",
          text);
  }
}

void CheckPictureText(std::string_view picture, std::string_view value) {
  const std::string text = tide::FormatPictureText(picture, value);
  const std::size_t open = picture.find('\\');
  const std::size_t close =
      open == std::string_view::npos ? open : picture.find_first_not_of(' ', open + 1);
  if (close != std::string_view::npos && picture[close] == '\\') {
    Check(text.size() == picture.size(), "a text field keeps the picture's width", text);
  } else {
    Check(text == picture, "a picture without a text field is copied");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tide::fuzz::InputCutter input(data, size);
  const double value = input.Double();
  const float single = input.Float();
  const std::string_view picture = input.Piece();
  const std::string_view text = input.Rest();

  // " -1.234567890123456D-308 " is the longest: sign, 16 digits, point, D-ddd.
  CheckFree(tide::FormatFree(value), value, 16, 25);
  Check(tide::NumberText(value) + " " == tide::FormatFree(value), "number text");
  CheckPicture(picture, value);
  CheckPicture(picture, static_cast<double>(single));
  CheckPictureText(picture, text);
  return 0;
}
