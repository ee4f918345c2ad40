#include "tools/analysis/domainedges.h"

#include <algorithm>
#include <cmath>

#include "engine/rounding.h"

namespace analysis {

namespace {

// Halving [a, b] down to the edge width takes about 60 steps for any range of doubles; this bounds it.
constexpr int kMaxHalvings = 200;

// The edge between a, where f's state is `atA`, and b, where it is the other.
double LocateEdge(const Defined& defined, double a, double b, bool atA) {
    for (int halving = 0; halving < kMaxHalvings && b - a > kEdgeWidth; ++halving) {
        const double m = a + (b - a) / 2;
        if (m <= a || m >= b) break;
        if (defined(m) == atA) {
            a = m;
        } else {
            b = m;
        }
    }
    // The side where f has a value, so that the edge itself belongs to the stretch.
    return atA ? a : b;
}

}  // namespace

std::optional<std::vector<double>> DomainEdges(const Defined& defined, double xMin, double xMax, double step,
                                               const std::function<bool()>& goOn) {
    std::vector<double> edges;
    if (!(xMin < xMax) || !(step > 0) || !std::isfinite(xMin) || !std::isfinite(xMax)) return edges;
    double previousX = xMin;
    bool previous = defined(xMin);
    // Each sample is reckoned from xMin, so no error builds up over a wide range.
    for (double k = 1;; ++k) {
        if (!goOn()) return std::nullopt;
        const double x = std::min(xMin + k * step, xMax);
        if (!(x > previousX)) break;  // the step is lost in the numbers' precision
        const bool now = defined(x);
        if (now != previous)
            edges.push_back(engine::RoundToDecimals(LocateEdge(defined, previousX, x, previous), 6));
        previousX = x;
        previous = now;
        if (x >= xMax) break;
    }
    return edges;
}

}  // namespace analysis
