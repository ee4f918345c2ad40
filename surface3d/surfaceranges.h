#pragma once

#include "surface3d/box3.h"

#include <optional>

namespace surface3d {

// A usable interval: finite, low below high.
struct Interval {
    double low = 0;
    double high = 1;

    double Width() const { return high - low; }
    double At(double fraction) const { return low + fraction * (high - low); }
};

// The interval two bounds give: put in order, widened by 1 each way when equal, nothing when either is
// not finite or the width overflows.
std::optional<Interval> UsableInterval(double a, double b);

// The box of the usable intervals of a box's sides; nothing when a side has none.
std::optional<Box3> UsableBox(const Box3& box);

// Samples per side of the grid for a GridSize (clamped to 1..6): 50, 75, 100, 125, 150, 200.
int SamplesPerSide(int gridSize);

// The zoom a drawing uses: 1 for 0 or a value that is not finite, others clamped to 0.25..3.
double DrawingZoom(double zoom);

}  // namespace surface3d
