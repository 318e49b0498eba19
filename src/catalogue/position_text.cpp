#include "catalogue/position_text.hpp"

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "core/number_scan.hpp"

namespace tide {

namespace {

struct Coordinate {
  double degrees = 0;
  char hemisphere = 0;  // 'N', 'S', 'E', 'W' or 0
};

std::vector<std::string> Pieces(std::string_view text) {
  std::vector<std::string> pieces;
  std::string piece;
  for (const char c : text) {
    if (c == ',' || c == ' ' || c == '\t') {
      if (!piece.empty()) pieces.push_back(piece);
      piece.clear();
    } else {
      piece += c;
    }
  }
  if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

char Hemisphere(char c) {
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper == 'N' || upper == 'S' || upper == 'E' || upper == 'W' ? upper : 0;
}

// The coordinates of the pieces, a lone hemisphere letter joined to the
// number before it; nothing when a piece is not of that form.
std::optional<std::vector<Coordinate>> Coordinates(const std::vector<std::string>& pieces) {
  std::vector<Coordinate> coordinates;
  for (const std::string& piece : pieces) {
    if (piece.size() == 1 && Hemisphere(piece[0]) != 0) {
      if (coordinates.empty() || coordinates.back().hemisphere != 0) return std::nullopt;
      coordinates.back().hemisphere = Hemisphere(piece[0]);
      continue;
    }
    const ScannedNumber number = ScanNumber(piece);
    // Degrees as a chart or a map writes them: an exponent is no coordinate.
    if (!number.Found() || !number.exponentDigits.empty()) return std::nullopt;
    Coordinate c{NearestDouble(number), 0};
    if (number.length + 1 == piece.size()) {
      c.hemisphere = Hemisphere(piece.back());
      if (c.hemisphere == 0) return std::nullopt;
    } else if (number.length != piece.size()) {
      return std::nullopt;
    }
    coordinates.push_back(c);
  }
  return coordinates;
}

bool IsNorthSouth(char h) {
  return h == 'N' || h == 'S';
}

// Degrees with the sign of the hemisphere; a signed number with a letter is
// no coordinate.
std::optional<double> Signed(const Coordinate& c, std::string_view piece) {
  if (c.hemisphere == 0) return c.degrees;
  if (piece.front() == '-' || piece.front() == '+') return std::nullopt;
  return c.hemisphere == 'S' || c.hemisphere == 'W' ? -c.degrees : c.degrees;
}

}  // namespace

std::optional<std::pair<double, double>> ReadPositionText(std::string_view text) {
  const std::vector<std::string> pieces = Pieces(text);
  const std::optional<std::vector<Coordinate>> found = Coordinates(pieces);
  if (!found || found->size() != 2) return std::nullopt;
  Coordinate first = (*found)[0], second = (*found)[1];
  // The pieces that hold each number, for its sign.
  std::string firstPiece = pieces[0];
  std::string secondPiece;
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    if (!(pieces[i].size() == 1 && Hemisphere(pieces[i][0]) != 0)) {
      secondPiece = pieces[i];
      break;
    }
  }
  const bool lettered = first.hemisphere != 0 || second.hemisphere != 0;
  if (lettered && (first.hemisphere == 0 || second.hemisphere == 0)) return std::nullopt;
  if (lettered && IsNorthSouth(first.hemisphere) == IsNorthSouth(second.hemisphere)) {
    return std::nullopt;
  }
  if (lettered && !IsNorthSouth(first.hemisphere)) {
    std::swap(first, second);
    std::swap(firstPiece, secondPiece);
  }
  const std::optional<double> latitude = Signed(first, firstPiece);
  const std::optional<double> longitude = Signed(second, secondPiece);
  if (!latitude || !longitude) return std::nullopt;
  if (!(std::fabs(*latitude) <= 90) || !(std::fabs(*longitude) <= 180)) return std::nullopt;
  return std::make_pair(*latitude, *longitude);
}

}  // namespace tide
