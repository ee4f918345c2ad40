#pragma once

namespace plot {

// The part of the plane a graph shows, in world units: x from xMin to xMax, y from yMin to yMax.
// Kept as it is set: nothing here puts the bounds in order or checks them.
struct ViewRange {
    double xMin = -10;
    double xMax = 10;
    double yMin = -10;
    double yMax = 10;

    // Signed: a range set the wrong way round gives a negative width or height.
    double Width() const { return xMax - xMin; }
    double Height() const { return yMax - yMin; }

    bool operator==(const ViewRange&) const = default;
};

}  // namespace plot
