#include "plot/curves/domainedge.h"

namespace plot {

namespace {

// Halvings of the gap between the samples: the edge is found to a billionth of a step.
constexpr int kEdgeHalvings = 30;

}  // namespace

std::optional<CurvePoint> FindDomainEdge(const CurveSampler& sample, CurvePoint valid, double failedAt) {
    CurvePoint best = valid;
    bool moved = false;
    double failed = failedAt;
    for (int i = 0; i < kEdgeHalvings; ++i) {
        const double m = best.at + (failed - best.at) / 2.0;
        if (m == best.at || m == failed) break;
        if (const std::optional<QPointF> pm = sample(m)) {
            best = {m, *pm};
            moved = true;
        } else {
            failed = m;
        }
    }
    if (!moved) return std::nullopt;
    return best;
}

}  // namespace plot
