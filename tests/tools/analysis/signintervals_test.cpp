#include "tools/analysis/signintervals.h"

#include <gtest/gtest.h>

namespace analysis {
namespace {

std::vector<double> Places(const std::vector<Boundary>& boundaries) {
    std::vector<double> places;
    for (const Boundary& boundary : boundaries)
        places.push_back(boundary.x);
    return places;
}

// Roots, poles and domain edges in one order; an edge at a pole (ln(x) beside the pole of 1/x) or at
// another edge is the same place.
TEST(SignIntervals, BoundariesMergeRootsPolesAndDomainEdgesInOrder) {
    engine::RootScanResult scan;
    scan.roots = {-2, 3};
    scan.rejectedPoles = {0};
    const std::vector<Boundary> boundaries = BoundariesOf(scan, {-5, 0.000001, 4, 4.000001});
    EXPECT_EQ(Places(boundaries), (std::vector<double>{-5, -2, 0, 3, 4}));
    EXPECT_EQ(boundaries[0].kind, BoundaryKind::DomainEdge);
    EXPECT_EQ(boundaries[1].kind, BoundaryKind::Root);
    EXPECT_EQ(boundaries[2].kind, BoundaryKind::Pole);
    EXPECT_EQ(boundaries[4].kind, BoundaryKind::DomainEdge);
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
        ProbeSigns({{0, BoundaryKind::Root}, {5, BoundaryKind::Pole}}, -10, 10, record, goOn);
    ASSERT_TRUE(signs);
    EXPECT_EQ(probedAt, (std::vector<double>{-1, -1, 0.5, 4.5, 5.5}));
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
        many, -10, 10, [](double x) { return x; }, [&] { return ++calls < 10; }));
    EXPECT_EQ(calls, 10);
}

}  // namespace
}  // namespace analysis
