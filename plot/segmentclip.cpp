/*
 * Clips parametrically: the segment is (x1, y1) + t·(dx, dy) for t from 0 to 1, and each edge
 * narrows [enter, leave] to the part inside.
 */
#include "plot/segmentclip.h"

#include <array>
#include <cmath>

namespace plot {

std::optional<QLineF> ClipSegment(QLineF segment, QRectF view) {
    const double x1 = segment.x1();
    const double y1 = segment.y1();
    const double dx = segment.dx();
    const double dy = segment.dy();
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(dx) || !std::isfinite(dy)) {
        return std::nullopt;
    }
    double enter = 0.0;
    double leave = 1.0;
    // For each edge: the segment's outward direction and its distance inside that edge.
    const std::array<std::array<double, 2>, 4> edges{{
        {-dx, x1 - view.left()},
        {dx, view.right() - x1},
        {-dy, y1 - view.top()},
        {dy, view.bottom() - y1},
    }};
    for (const auto& [p, q] : edges) {
        // Parallel to this edge: the segment lies wholly inside or wholly outside it.
        if (p == 0.0) {
            if (q < 0.0) return std::nullopt;
            continue;
        }
        const double r = q / p;
        // Crossing inward raises enter: x from -10 to 10 against left 0 gives p = -20, q = -10, r
        // = 0.5.
        if (p < 0.0) {
            if (r > leave) return std::nullopt;
            if (r > enter) enter = r;
        } else {
            if (r < enter) return std::nullopt;
            if (r < leave) leave = r;
        }
    }
    return QLineF(x1 + enter * dx, y1 + enter * dy, x1 + leave * dx, y1 + leave * dy);
}

}  // namespace plot
