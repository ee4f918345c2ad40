#pragma once

#include "engine/colors.h"

namespace core {

// The colour of the next function row: the same saturation and luminance, the hue turned by a
// twelfth of the circle (20 on the 0..240 scale), so consecutive rows cycle through twelve hues.
engine::OleColor GetNextColor(engine::OleColor colour);

}  // namespace core
