/*
 * Checks DomainEdges, which samples a Defined predicate across a range at a given step and returns
 * the places where the predicate changes value, or nothing when the hook asks it to stop. Expected
 * edges are compared exactly, so the edge at atan(1) has to come back as 0.785398.
 */
#include "tools/analysis/domainedges.h"

#include <gtest/gtest.h>

#include <cmath>

namespace analysis {
namespace {

// A hook that never stops the scan.
const auto kAlways = [] { return true; };

TEST(DomainEdges, EdgesWhereTheFunctionStartsOrStopsHavingAValue) {
    struct EdgeCase {
        const char* name;
        Defined defined;
        std::vector<double> edges;
    };
    const std::vector<EdgeCase> cases = {
        {"everywhere", [](double) { return true; }, {}},
        {"nowhere", [](double) { return false; }, {}},
        {"from 0 (ln)", [](double x) { return x > 0; }, {0}},
        {"up to pi/4", [](double x) { return x <= std::atan(1.0); }, {0.785398}},
        {"on [-1, 1] (asin)", [](double x) { return std::fabs(x) <= 1; }, {-1, 1}},
        {"outside ]-2.5, 3[", [](double x) { return x <= -2.5 || x >= 3; }, {-2.5, 3}},
    };
    for (const EdgeCase& c : cases) {
        const std::optional<std::vector<double>> edges = DomainEdges(c.defined, -10, 10, 0.01, kAlways);
        ASSERT_TRUE(edges) << c.name;
        EXPECT_EQ(*edges, c.edges) << c.name;
    }
}

// A range too wide for the step, or empty, ends the scan instead of running on.
TEST(DomainEdges, DegenerateRangesEndAtOnce) {
    int samples = 0;
    const Defined counting = [&samples](double x) {
        ++samples;
        return x > 0;
    };
    // At 1e300 adding 0.01 leaves x unchanged, and the next two ranges are empty or reversed; each
    // ends with no edges after fewer than 10 samples in all.
    EXPECT_EQ(DomainEdges(counting, 1e300, 2e300, 0.01, kAlways)->size(), 0u);
    EXPECT_EQ(DomainEdges(counting, 5, 5, 0.01, kAlways)->size(), 0u);
    EXPECT_EQ(DomainEdges(counting, 5, -5, 0.01, kAlways)->size(), 0u);
    EXPECT_LT(samples, 10);
}

TEST(DomainEdges, StopsWhenAskedTo) {
    int calls = 0;
    // The hook returns false on its 50th call: the result is empty and it is not asked again.
    EXPECT_FALSE(
        DomainEdges([](double x) { return x > 0; }, -100000, 100000, 0.01, [&] { return ++calls < 50; }));
    EXPECT_EQ(calls, 50);
}

}  // namespace
}  // namespace analysis
