#include "plot/curves/implicitscan.h"

#include <algorithm>
#include <cmath>

namespace plot {

namespace {

// Halvings of one pixel row: a root is placed to a thousandth of a row.
constexpr int kRootHalvings = 10;
// No column is scanned in more rows than this, whatever the caller asks.
constexpr int kMaxRows = 1 << 16;

std::optional<double> Finite(const ColumnFunction& f, double y) {
    const std::optional<double> v = f(y);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

// The root of a sign change between a and b, or nothing when the change is a pole.
std::optional<double> Refine(const ColumnFunction& f, double a, double fa, double b, double fb) {
    const double bound = std::max(std::abs(fa), std::abs(fb));
    for (int i = 0; i < kRootHalvings; ++i) {
        const double m = a + (b - a) / 2.0;
        const std::optional<double> fm = Finite(f, m);
        if (!fm) return std::nullopt;
        if (std::abs(*fm) > std::abs(fa) && std::abs(*fm) > std::abs(fb)) return std::nullopt;
        if (*fm == 0.0) return m;
        if ((*fm < 0.0) == (fa < 0.0)) {
            a = m;
            fa = *fm;
        } else {
            b = m;
            fb = *fm;
        }
    }
    const double r = a + (b - a) / 2.0;
    const std::optional<double> fr = Finite(f, r);
    if (!fr || std::abs(*fr) > bound) return std::nullopt;
    return r;
}

}  // namespace

std::vector<double> ColumnRoots(const ColumnFunction& f, double yFrom, double yTo, int rows) {
    std::vector<double> roots;
    rows = std::clamp(rows, 1, kMaxRows);
    const double step = (yTo - yFrom) / rows;
    if (!std::isfinite(step) || step <= 0.0) return roots;
    std::optional<double> previous;
    double previousY = yFrom;
    for (int k = 0; k <= rows; ++k) {
        const double y = yFrom + k * step;
        const std::optional<double> value = Finite(f, y);
        if (value && *value == 0.0) {
            roots.push_back(y);
        } else if (value && previous && *previous != 0.0 && (*value < 0.0) != (*previous < 0.0)) {
            if (const std::optional<double> r = Refine(f, previousY, *previous, y, *value))
                roots.push_back(*r);
        }
        previous = value;
        previousY = y;
    }
    return roots;
}

}  // namespace plot
