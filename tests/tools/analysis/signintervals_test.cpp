#include "tools/analysis/signintervals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace analysis {
namespace {

std::vector<double> Places(const std::vector<ProbedBoundary>& probed) {
    std::vector<double> places;
    for (const ProbedBoundary& p : probed)
        places.push_back(p.boundary.x);
    return places;
}

// Roots, breaks, poles, steps and domain edges in one order; places that lie together are one, of the
// kind first in the order (an edge of ln(x) beside the pole of 1/x, a step of f' where f breaks).
TEST(SignIntervals, BoundariesMergeEveryKindInOrder) {
    engine::RootScanResult scan;
    scan.roots = {3, -2};
    scan.rejectedPoles = {0, 7};  // 7 is where f breaks too
    scan.rejectedSteps = {-7, 5.000001, 3.000002};
    // Only a root counts at an end of the range.
    scan.roots.push_back(-10);
    const Survey survey{{-10, -5, 0.000001, 4, 4.000001}, {5, 7.000003, 10}};
    const std::vector<Boundary> boundaries = BoundariesOf(scan, survey, -10, 10);
    const std::vector<std::pair<double, BoundaryKind>> expected = {
        {-10, BoundaryKind::Root},     {-7, BoundaryKind::Step}, {-5, BoundaryKind::DomainEdge},
        {-2, BoundaryKind::Root},      {0, BoundaryKind::Pole},  {3, BoundaryKind::Root},
        {4, BoundaryKind::DomainEdge}, {5, BoundaryKind::Break}, {7.000003, BoundaryKind::Break},
    };
    ASSERT_EQ(boundaries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(boundaries[i].x, expected[i].first) << i;
        EXPECT_EQ(boundaries[i].kind, expected[i].second) << i;
    }
}

// Probes a tenth of the way towards the neighbours, so they never reach past the next boundary.
TEST(SignIntervals, ProbesStayBetweenNeighbours) {
    std::vector<double> probedAt;
    const Evaluate record = [&probedAt](double x) {
        probedAt.push_back(x);
        return x;
    };
    const auto goOn = [] { return true; };
    const std::optional<SignProbes> signs =
        ProbeSigns({{0, BoundaryKind::Root}, {5, BoundaryKind::Pole}}, -10, 10, record, 0, goOn);
    ASSERT_TRUE(signs);
    EXPECT_EQ(probedAt, (std::vector<double>{-1, 0.5, 4.5, 5.5, -1}));
    EXPECT_EQ(signs->firstProbe, -1);
    EXPECT_EQ(signs->firstEnd, 0);
    const std::vector<ProbedBoundary>& probed = signs->boundaries;
    EXPECT_EQ(probed[0].intervalEnd, 5);
    EXPECT_EQ(probed[0].rightProbe, 0.5);
    EXPECT_EQ(probed[1].intervalEnd, 10);
    EXPECT_TRUE(SignChanges(probed[0]));
    EXPECT_FALSE(SignChanges(probed[1]));
    EXPECT_FALSE(SignChanges({{}, 0, 1, 0, 0}));
    EXPECT_EQ(FirstProbe({}, -10, 10), 8);
}

TEST(SignIntervals, ProbingStopsWhenAskedTo) {
    int calls = 0;
    const std::vector<Boundary> many(1000, Boundary{1, BoundaryKind::Root});
    EXPECT_FALSE(ProbeSigns(
        many, -10, 10, [](double x) { return x; }, 0, [&] { return ++calls < 10; }));
    EXPECT_EQ(calls, 10);
}

// Values within the tolerance read as 0. A root, pole or step with noise on both sides is left out, and
// its neighbours are probed again without it; breaks and domain edges stay, noise or not.
TEST(SignIntervals, NoiseIsZeroAndBoundsNothing) {
    // Noise of 1e-12 around 0 on [-10, 4], a real rise beyond.
    const Evaluate noisyThenRising = [](double x) { return x < 4 ? 1e-12 * std::sin(1e5 * x) : x - 4; };
    const std::vector<Boundary> boundaries = {{-6.5, BoundaryKind::Root},      {-3.2, BoundaryKind::Pole},
                                              {-1, BoundaryKind::Break},       {0.7, BoundaryKind::Step},
                                              {2.5, BoundaryKind::DomainEdge}, {4, BoundaryKind::Root}};
    const std::optional<SignProbes> signs =
        ProbeSigns(boundaries, -10, 10, noisyThenRising, 1e-9, [] { return true; });
    ASSERT_TRUE(signs);
    EXPECT_EQ(signs->first, 0);
    EXPECT_EQ(signs->firstEnd, -1);
    EXPECT_EQ(Places(signs->boundaries), (std::vector<double>{-1, 2.5, 4}));
    EXPECT_EQ(signs->boundaries[0].intervalEnd, 2.5);
    EXPECT_EQ(signs->boundaries[2].left, 0);
    EXPECT_DOUBLE_EQ(signs->boundaries[2].right, 0.6);
    EXPECT_FALSE(SignChanges(signs->boundaries[2]));
}

}  // namespace
}  // namespace analysis
