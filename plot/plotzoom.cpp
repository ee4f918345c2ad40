// Zooming about the centre of the widget.
#include "plot/plot.h"

#include <cmath>
#include <numbers>

void Plot::ZoomIn() {
    Zoom(true);
}

void Plot::ZoomOut() {
    Zoom(false);
}

namespace {

double HalfWidth(double width, bool in) {
    return in ? width / std::numbers::sqrt2 / 2 : width * std::numbers::sqrt2 / 2;
}

}  // namespace

void Plot::Zoom(bool in) {
    const ZoomAxis axis = props_.zoom;
    if (axis == ZoomAxis::ZoomXandY || axis == ZoomAxis::ZoomX) {
        const double half = HalfWidth(props_.xMax - props_.xMin, in);
        const double cx = transform_.ToWorldX(width() / 2.0);
        setXMin(cx - half);
        setXMax(cx + half);
    }
    if (axis == ZoomAxis::ZoomXandY || axis == ZoomAxis::ZoomY) {
        const double half = HalfWidth(props_.yMax - props_.yMin, in);
        const double cy = transform_.ToWorldY(height() / 2.0);
        setYMin(cy - half);
        setYMax(cy + half);
    }
    RePlot();
}
