#pragma once

#include <cmath>

namespace plot {

// The widest picture, in pixels, that a range is ever drawn on (screens and picture files, with room to
// spare).
inline constexpr double kWidestPicture = 1e6;

// Whether a drawing can use the side of a range from `min` to `max`: both ends finite, the minimum below
// the maximum, and a width that is a finite number whose scale in pixels per unit is finite on any
// picture. x from -1e308 to 1e308 is not one: its width overflows.
inline bool UsableSide(double min, double max) {
    const double width = max - min;
    return std::isfinite(min) && std::isfinite(max) && min < max && std::isfinite(width) &&
           std::isfinite(kWidestPicture / width);
}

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
