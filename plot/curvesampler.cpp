#include "plot/curvesampler.h"

#include <cmath>

namespace plot {

std::optional<QPointF> UsablePixel(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    if (std::abs(x) > kHugePixel || std::abs(y) > kHugePixel) return std::nullopt;
    return QPointF(x, y);
}

}  // namespace plot
