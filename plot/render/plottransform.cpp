/*
 * Derives the pixel scales and origin for a picture showing a range; the results go into a copy
 * and reach the transform only when all are finite and nonzero.
 */
#include "plot/render/plottransform.h"

#include <cmath>

namespace plot {

bool PlotTransform::Compute(double ScaleWidth, double ScaleHeight, const ViewRange& range,
                            QString* description) {
    const double width = range.Width();
    const double height = range.Height();
    if (width == 0.0 || height == 0.0) {
        if (description) *description = QStringLiteral("Division by zero");
        return false;
    }
    PlotTransform next;
    next.xScale = ScaleWidth / width;
    next.yScale = ScaleHeight / height;
    next.OriginX = -range.xMin * next.xScale;
    // World yMin lands on the bottom row: y from -10 to 10 on 200 rows gives yScale 10 and OriginY
    // 200 - 100 = 100.
    next.OriginY = ScaleHeight + range.yMin * next.yScale;
    if (!std::isfinite(next.xScale) || !std::isfinite(next.yScale) || next.xScale == 0.0 ||
        next.yScale == 0.0 || !std::isfinite(next.OriginX) || !std::isfinite(next.OriginY)) {
        if (description) *description = QStringLiteral("Overflow");
        return false;
    }
    *this = next;
    return true;
}

}  // namespace plot
