#pragma once

#include "console/console.hpp"

namespace tide {

// The title screen and the notice screen, each waiting for a key.
void ShowTitleScreens(Console& console);

}  // namespace tide
