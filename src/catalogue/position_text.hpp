#pragma once

#include <optional>
#include <string_view>
#include <utility>

namespace tide {

// A position as people paste it, latitude first: "48.38,-4.49", "48.38,
// -4.49", "48.38 -4.49", or degrees with their hemispheres, "48.38N 4.49W"
// (then in either order, "4.49W, 48.38N" too; a letter may stand after a
// blank, in either case). Degrees north and east; nothing for another text or
// a latitude beyond 90 or a longitude beyond 180 (the text's sign given with
// a hemisphere letter is refused, "-48N" being no position).
std::optional<std::pair<double, double>> ReadPositionText(std::string_view text);

}  // namespace tide
