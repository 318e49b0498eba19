#pragma once

namespace tide {

// The international foot in metres. Station data files hold heights in feet
// and the catalogue publishes metres: every conversion between them uses this.
inline constexpr double MetresPerFoot = 0.3048;

}  // namespace tide
