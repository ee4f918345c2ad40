#include "tools/analysis/signintervals.h"

#include <gtest/gtest.h>

namespace analysis {
namespace {

TEST(SignIntervals, BoundariesMergeRootsAndPolesInOrder) {
    engine::RootScanResult scan;
    scan.roots = {-2, 3};
    scan.rejectedPoles = {0};
    const std::vector<Boundary> boundaries = BoundariesOf(scan);
    ASSERT_EQ(boundaries.size(), 3u);
    EXPECT_EQ(boundaries[1].x, 0);
    EXPECT_TRUE(boundaries[1].pole);
    EXPECT_FALSE(boundaries[2].pole);
}

// Probes a tenth of the way towards the neighbours, so they never reach past the next boundary.
TEST(SignIntervals, ProbesStayBetweenNeighbours) {
    std::vector<double> probedAt;
    const Evaluate record = [&probedAt](double x) {
        probedAt.push_back(x);
        return x;
    };
    const std::vector<ProbedBoundary> probed = ProbeBoundaries({{0, false}, {5, true}}, -10, 10, record);
    EXPECT_EQ(probedAt, (std::vector<double>{-1, 0.5, 4.5, 5.5}));
    EXPECT_EQ(probed[0].intervalEnd, 5);
    EXPECT_EQ(probed[1].intervalEnd, 10);
    EXPECT_TRUE(SignChanges(probed[0]));
    EXPECT_FALSE(SignChanges(probed[1]));
    EXPECT_FALSE(SignChanges({{}, 0, 1, 0}));

    probedAt.clear();
    ProbeFirstInterval({}, -10, 10, record);
    ProbeFirstInterval({{0, false}}, -10, 10, record);
    EXPECT_EQ(probedAt, (std::vector<double>{8, -1}));
}

}  // namespace
}  // namespace analysis
