/*
 * Clamps a 3D progress value to 0..100, NaN as 0, and hides at 100.
 */
#include "app/graphs/surfaceprogress.h"

#include <algorithm>
#include <cmath>

namespace graphs {

SurfaceProgress SurfaceProgressFor(double value) {
    if (std::isnan(value)) return {0, true};
    return {static_cast<int>(std::clamp(value, 0.0, 100.0)), value < 100};
}

}  // namespace graphs
