/*
 * Turns a derivative's scan and a survey of f into sorted interval boundaries, and reads the
 * derivative's sign on each side of them. BoundariesOf merges roots, breaks, poles, steps and
 * domain edges into one increasing list. ProbeSigns probes the derivative a tenth of the way
 * towards each neighbour and drops the roots, poles and steps that read as noise on both sides. It
 * then probes again, for up to kNoiseRounds rounds, so that the final probes are taken between the
 * boundaries that remain. SignChanges then tells from a probed boundary whether the derivative
 * crosses 0 there.
 */
#include "tools/analysis/signintervals.h"

#include <algorithm>
#include <cmath>

namespace analysis {

namespace {

// Rounds of leaving out boundaries with noise on both sides; each round probes what is left anew.
constexpr int kNoiseRounds = 8;

double BeyondNoise(double value, double tolerance) {
    return std::fabs(value) <= tolerance ? 0 : value;
}

bool Before(const Boundary& a, const Boundary& b) {
    // At the same x the kind earlier in BoundaryKind's order sorts first.
    return a.x < b.x || (a.x == b.x && a.kind < b.kind);
}

bool CanBeNoise(BoundaryKind kind) {
    return kind == BoundaryKind::Root || kind == BoundaryKind::Pole || kind == BoundaryKind::Step;
}

std::optional<std::vector<ProbedBoundary>> ProbeBoundaries(const std::vector<Boundary>& boundaries,
                                                           double xMin, double xMax,
                                                           const Evaluate& derivative, double tolerance,
                                                           const GoOn& goOn) {
    std::vector<ProbedBoundary> probed;
    probed.reserve(boundaries.size());
    for (std::size_t i = 0; i < boundaries.size(); ++i) {
        // goOn is asked before each boundary, so a cancel can stop a long list midway; nullopt
        // then tells the caller no probe is usable.
        if (!goOn()) return std::nullopt;
        const double x = boundaries[i].x;
        // For a boundary at 2 between neighbours 1 and 4, the left probe is at 1.9, the right
        // probe at 2.3, and the interval ends at 4.
        const double end = i + 1 < boundaries.size() ? boundaries[i + 1].x : xMax;
        const double start = i > 0 ? boundaries[i - 1].x : xMin;
        const double toRight = std::fabs(end - x) / 10;
        const double toLeft = (x - start) / 10;
        probed.push_back({boundaries[i], BeyondNoise(derivative(x - toLeft), tolerance),
                          BeyondNoise(derivative(x + toRight), tolerance), x + toRight, end});
    }
    return probed;
}

}  // namespace

std::vector<Boundary> BoundariesOf(const engine::RootScanResult& scan, const Survey& survey, double xMin,
                                   double xMax) {
    // The roots are sorted so that nearRoot can find them with a binary search.
    std::vector<double> roots = scan.roots;
    std::sort(roots.begin(), roots.end());
    // Only the closest root on each side matters: lower_bound finds the first root at or above x,
    // and the one before it is the last below.
    const auto nearRoot = [&roots](double x) {
        const auto next = std::lower_bound(roots.begin(), roots.end(), x);
        return (next != roots.end() && *next - x < kMergeDistance) ||
               (next != roots.begin() && x - *std::prev(next) < kMergeDistance);
    };
    std::vector<Boundary> others;
    const auto add = [&](const std::vector<double>& places, BoundaryKind kind) {
        for (const double x : places) {
            // Places at the range's ends, and places within kMergeDistance of a root, are dropped;
            // the root stands for them.
            if (x > xMin && x < xMax && !nearRoot(x)) others.push_back({x, kind});
        }
    };
    add(survey.breaks, BoundaryKind::Break);
    add(scan.rejectedPoles, BoundaryKind::Pole);
    add(scan.rejectedSteps, BoundaryKind::Step);
    add(survey.edges, BoundaryKind::DomainEdge);
    std::sort(others.begin(), others.end(), Before);

    std::vector<Boundary> boundaries;
    boundaries.reserve(roots.size() + others.size());
    for (const double root : roots)
        boundaries.push_back({root, BoundaryKind::Root});
    // Of places that lie together, the first kind of the cluster's places stands for all.
    for (std::size_t i = 0; i < others.size();) {
        std::size_t end = i + 1;
        Boundary kept = others[i];
        // A cluster grows by chains: each place is compared with the one before it, so places at
        // 0, 0.6e-5 and 1.2e-5 form one cluster, although its ends lie further apart than
        // kMergeDistance.
        while (end < others.size() && others[end].x - others[end - 1].x < kMergeDistance) {
            if (others[end].kind < kept.kind) kept = others[end];
            ++end;
        }
        boundaries.push_back(kept);
        i = end;
    }
    // This interleaves the roots with the one place kept for each cluster, giving a single
    // increasing list.
    std::stable_sort(boundaries.begin(), boundaries.end(), Before);
    return boundaries;
}

double FirstProbe(const std::vector<Boundary>& boundaries, double xMin, double xMax) {
    const double first = boundaries.empty() ? xMax : boundaries.front().x;
    // With xMin -2 and the first boundary at 3, the probe is at 2.5; with no boundaries, xMin -10
    // and xMax 10, it is at 8.
    return first - std::fabs(first - xMin) / 10;
}

std::optional<SignProbes> ProbeSigns(std::vector<Boundary> boundaries, double xMin, double xMax,
                                     const Evaluate& derivative, double tolerance, const GoOn& goOn) {
    std::optional<std::vector<ProbedBoundary>> probed;
    for (int round = 0; round < kNoiseRounds; ++round) {
        probed = ProbeBoundaries(boundaries, xMin, xMax, derivative, tolerance, goOn);
        if (!probed) return std::nullopt;
        std::vector<Boundary> kept;
        for (const ProbedBoundary& p : *probed) {
            // Breaks and domain edges are always kept; a root, pole or step stays if the
            // derivative on at least one side is beyond the tolerance.
            if (!CanBeNoise(p.boundary.kind) || p.left != 0 || p.right != 0) kept.push_back(p.boundary);
        }
        // If nothing was dropped, this round's probes already match the boundaries and are final.
        if (kept.size() == boundaries.size()) break;
        boundaries = std::move(kept);
        // Reset so that, if the last round still dropped something, the remaining boundaries are
        // probed once more below.
        probed.reset();
    }
    // Reached only when the rounds ran out after a drop: the remaining boundaries get probes that
    // match them.
    if (!probed) probed = ProbeBoundaries(boundaries, xMin, xMax, derivative, tolerance, goOn);
    if (!probed) return std::nullopt;
    const double firstProbe = FirstProbe(boundaries, xMin, xMax);
    return SignProbes{BeyondNoise(derivative(firstProbe), tolerance), firstProbe,
                      boundaries.empty() ? xMax : boundaries.front().x, std::move(*probed)};
}

bool SignChanges(const ProbedBoundary& probed) {
    // A 0 on either side is no change: a left value of 0.5 with a right value of 0 gives false.
    return (probed.left < 0 && probed.right > 0) || (probed.left > 0 && probed.right < 0);
}

}  // namespace analysis
