#pragma once

#include "plot/render/viewrange.h"

#include <QString>

namespace plot {

// The mapping between world coordinates (the plot range) and the pixels of a picture. Pixel rows
// grow downwards. Each Plot widget and each of its renders keeps its own.
struct PlotTransform {
    double xScale = 0;   // pixels per world unit along x
    double yScale = 0;   // pixels per world unit along y
    double OriginX = 0;  // pixel column of world x = 0
    double OriginY = 0;  // pixel row of world y = 0

    // The scales and origin for a picture of the given size showing the given range. Fails, leaving
    // the transform as it was, when a range of zero width or height divides by zero ("Division by
    // zero") or a result is not finite ("Overflow"); the description is written when asked for.
    bool Compute(double ScaleWidth, double ScaleHeight, const ViewRange& range,
                 QString* description = nullptr);

    double ToScreenX(double x) const { return OriginX + x * xScale; }
    double ToScreenY(double y) const { return OriginY - y * yScale; }
    double ToWorldX(double px) const { return (px - OriginX) / xScale; }
    double ToWorldY(double py) const { return (OriginY - py) / yScale; }
};

}  // namespace plot
