// Zooming about the centre of the widget.
#include "plot/plot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double HalfWidth(double width, bool in) {
    return in ? width / std::numbers::sqrt2 / 2 : width * std::numbers::sqrt2 / 2;
}

// The narrowest range a zoom leaves, as a share of the magnitude of its bounds: narrower ranges
// show only the rounding of doubles.
constexpr double kNarrowestShare = 1e-9;

// The range of the given width about centre, or false when it overflows or is too narrow to be told
// apart from a point at its magnitude.
bool RangeAbout(double centre, double half, double& low, double& high) {
    low = centre - half;
    high = centre + half;
    const double width = high - low;
    const double magnitude = std::max(std::abs(low), std::abs(high));
    return std::isfinite(low) && std::isfinite(high) && std::isfinite(width) && low < high &&
           width >= kNarrowestShare * magnitude;
}

}  // namespace

void Plot::ZoomIn() {
    Zoom(true);
}

void Plot::ZoomOut() {
    Zoom(false);
}

void Plot::Zoom(bool in) {
    const ZoomAxis axis = props_.zoom;
    const bool alongX = axis == ZoomAxis::ZoomXandY || axis == ZoomAxis::ZoomX;
    const bool alongY = axis == ZoomAxis::ZoomXandY || axis == ZoomAxis::ZoomY;
    if (alongX || alongY) {
        if (!PointerScales()) return;
        double xLow = 0;
        double xHigh = 0;
        double yLow = 0;
        double yHigh = 0;
        // A step that would leave a range without width (or beyond doubles) is refused whole.
        if (alongX && !RangeAbout(transform_.ToWorldX(width() / 2.0), HalfWidth(props_.range.Width(), in),
                                  xLow, xHigh)) {
            return;
        }
        if (alongY && !RangeAbout(transform_.ToWorldY(height() / 2.0), HalfWidth(props_.range.Height(), in),
                                  yLow, yHigh)) {
            return;
        }
        if (alongX && !PutInOrder({{&Plot::setXMin, xLow}, {&Plot::setXMax, xHigh}})) return;
        if (alongY && !PutInOrder({{&Plot::setYMin, yLow}, {&Plot::setYMax, yHigh}})) return;
    }
    RePlot();
}
