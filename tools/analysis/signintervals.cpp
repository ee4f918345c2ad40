#include "tools/analysis/signintervals.h"

#include <algorithm>
#include <cmath>

namespace analysis {

std::vector<Boundary> BoundariesOf(const engine::RootScanResult& scan) {
    std::vector<Boundary> boundaries;
    for (const double root : scan.roots)
        boundaries.push_back({root, false});
    for (const double pole : scan.rejectedPoles)
        boundaries.push_back({pole, true});
    std::stable_sort(boundaries.begin(), boundaries.end(),
                     [](const Boundary& a, const Boundary& b) { return a.x < b.x; });
    return boundaries;
}

double ProbeFirstInterval(const std::vector<Boundary>& boundaries, double xMin, double xMax,
                          const Evaluate& derivative) {
    const double first = boundaries.empty() ? xMax : boundaries.front().x;
    return derivative(first - std::fabs(first - xMin) / 10);
}

std::vector<ProbedBoundary> ProbeBoundaries(const std::vector<Boundary>& boundaries, double xMin, double xMax,
                                            const Evaluate& derivative) {
    std::vector<ProbedBoundary> probed;
    for (std::size_t i = 0; i < boundaries.size(); ++i) {
        const double x = boundaries[i].x;
        const double end = i + 1 < boundaries.size() ? boundaries[i + 1].x : xMax;
        const double start = i > 0 ? boundaries[i - 1].x : xMin;
        const double toRight = std::fabs(end - x) / 10;
        const double toLeft = (x - start) / 10;
        probed.push_back({boundaries[i], derivative(x - toLeft), derivative(x + toRight), end});
    }
    return probed;
}

SignProbes ProbeSigns(const engine::RootScanResult& scan, double xMin, double xMax,
                      const Evaluate& derivative) {
    const std::vector<Boundary> boundaries = BoundariesOf(scan);
    return {ProbeFirstInterval(boundaries, xMin, xMax, derivative),
            boundaries.empty() ? xMax : boundaries.front().x,
            ProbeBoundaries(boundaries, xMin, xMax, derivative)};
}

bool SignChanges(const ProbedBoundary& probed) {
    return (probed.left < 0 && probed.right > 0) || (probed.left > 0 && probed.right < 0);
}

}  // namespace analysis
