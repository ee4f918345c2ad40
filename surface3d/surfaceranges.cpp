/*
 * Checks bounds into usable intervals and boxes, and maps the grid-size and zoom settings to the
 * values building and drawing use.
 */
#include "surface3d/surfaceranges.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace surface3d {

std::optional<Interval> UsableInterval(double a, double b) {
    if (!std::isfinite(a) || !std::isfinite(b)) return std::nullopt;
    if (a > b) std::swap(a, b);
    // For example (3,3) becomes (2,4).
    if (a == b) {
        a -= 1;
        b += 1;
    }
    // Bounds of ±1e308 overflow the width. For a=b=1e20 the widening changes nothing, leaving
    // width 0, so both give nothing.
    if (!std::isfinite(b - a) || !(b - a > 0)) return std::nullopt;
    return Interval{a, b};
}

std::optional<Box3> UsableBox(const Box3& box) {
    Box3 usable;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const std::optional<Interval> side = UsableInterval(box.low[axis], box.high[axis]);
        if (!side) return std::nullopt;
        usable.low[axis] = side->low;
        usable.high[axis] = side->high;
    }
    return usable;
}

int SamplesPerSide(int gridSize) {
    static constexpr std::array<int, 6> kSamples = {50, 75, 100, 125, 150, 200};
    // GridSize 0 gives 50 and 9 gives 200.
    return kSamples[static_cast<std::size_t>(std::clamp(gridSize, 1, 6) - 1)];
}

double DrawingZoom(double zoom) {
    // NaN also fails isfinite and gives 1.
    if (zoom == 0 || !std::isfinite(zoom)) return 1;
    return std::clamp(zoom, 0.25, 3.0);
}

}  // namespace surface3d
