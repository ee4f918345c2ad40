#include "tools/analysis/signintervals.h"

#include <algorithm>
#include <cmath>

namespace analysis {

std::vector<Boundary> BoundariesOf(const engine::RootScanResult& scan,
                                   const std::vector<double>& domainEdges) {
    std::vector<Boundary> boundaries;
    for (const double root : scan.roots)
        boundaries.push_back({root, BoundaryKind::Root});
    for (const double pole : scan.rejectedPoles)
        boundaries.push_back({pole, BoundaryKind::Pole});
    const auto before = [](const Boundary& a, const Boundary& b) { return a.x < b.x; };
    std::stable_sort(boundaries.begin(), boundaries.end(), before);
    std::vector<Boundary> merged;
    for (const double edge : domainEdges) {
        const auto next = std::lower_bound(boundaries.begin(), boundaries.end(), Boundary{edge}, before);
        const bool nearNext = next != boundaries.end() && next->x - edge < kMergeDistance;
        const bool nearPrevious = next != boundaries.begin() && edge - std::prev(next)->x < kMergeDistance;
        const bool nearEdge = !merged.empty() && edge - merged.back().x < kMergeDistance;
        if (!nearNext && !nearPrevious && !nearEdge) merged.push_back({edge, BoundaryKind::DomainEdge});
    }
    boundaries.insert(boundaries.end(), merged.begin(), merged.end());
    std::stable_sort(boundaries.begin(), boundaries.end(), before);
    return boundaries;
}

double FirstProbe(const std::vector<Boundary>& boundaries, double xMin, double xMax) {
    const double first = boundaries.empty() ? xMax : boundaries.front().x;
    return first - std::fabs(first - xMin) / 10;
}

std::optional<std::vector<ProbedBoundary>> ProbeBoundaries(const std::vector<Boundary>& boundaries,
                                                           double xMin, double xMax,
                                                           const Evaluate& derivative, const GoOn& goOn) {
    std::vector<ProbedBoundary> probed;
    probed.reserve(boundaries.size());
    for (std::size_t i = 0; i < boundaries.size(); ++i) {
        if (!goOn()) return std::nullopt;
        const double x = boundaries[i].x;
        const double end = i + 1 < boundaries.size() ? boundaries[i + 1].x : xMax;
        const double start = i > 0 ? boundaries[i - 1].x : xMin;
        const double toRight = std::fabs(end - x) / 10;
        const double toLeft = (x - start) / 10;
        probed.push_back({boundaries[i], derivative(x - toLeft), derivative(x + toRight), x + toRight, end});
    }
    return probed;
}

std::optional<SignProbes> ProbeSigns(const std::vector<Boundary>& boundaries, double xMin, double xMax,
                                     const Evaluate& derivative, const GoOn& goOn) {
    const double firstProbe = FirstProbe(boundaries, xMin, xMax);
    const double first = derivative(firstProbe);
    std::optional<std::vector<ProbedBoundary>> probed =
        ProbeBoundaries(boundaries, xMin, xMax, derivative, goOn);
    if (!probed) return std::nullopt;
    return SignProbes{first, firstProbe, boundaries.empty() ? xMax : boundaries.front().x,
                      std::move(*probed)};
}

bool SignChanges(const ProbedBoundary& probed) {
    return (probed.left < 0 && probed.right > 0) || (probed.left > 0 && probed.right < 0);
}

}  // namespace analysis
