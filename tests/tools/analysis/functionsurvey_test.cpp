/*
 * Checks SurveyFunction, which samples a function of x across a range at a fixed step and reports
 * edges and breaks. Edges are where the function starts or stops having a value; breaks are where
 * its values jump or pass a pole. Each call gets a Values callable returning an optional double,
 * the range ends, the step, a floor below which jumps are ignored, and a predicate asked during
 * the scan whether to go on. InsideEdge refines an edge to the nearest defined double, and SizeOf
 * measures a function over a range.
 */
#include "tools/analysis/functionsurvey.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace analysis {
namespace {

// Never asks the survey to stop, so it runs to the end of the range and returns a value.
const auto kAlways = [] { return true; };

TEST(FunctionSurvey, EdgesWhereTheFunctionStartsOrStopsHavingAValue) {
    struct EdgeCase {
        const char* name;
        std::function<bool(double)> defined;
        std::vector<double> edges;
    };
    // Edges are compared exactly, so they come back rounded: atan(1) = 0.7853981... is reported as
    // 0.785398.
    const std::vector<EdgeCase> cases = {
        {"everywhere", [](double) { return true; }, {}},
        {"nowhere", [](double) { return false; }, {}},
        {"from 0 (ln)", [](double x) { return x > 0; }, {0}},
        {"up to pi/4", [](double x) { return x <= std::atan(1.0); }, {0.785398}},
        {"on [-1, 1] (asin)", [](double x) { return std::fabs(x) <= 1; }, {-1, 1}},
        {"outside ]-2.5, 3[", [](double x) { return x <= -2.5 || x >= 3; }, {-2.5, 3}},
    };
    for (const EdgeCase& c : cases) {
        // A constant value of 1 wherever f is defined leaves nothing to break, so only edges
        // appear.
        const Values f = [&c](double x) { return c.defined(x) ? std::optional<double>(1) : std::nullopt; };
        const std::optional<Survey> survey = SurveyFunction(f, -10, 10, 0.01, 0, kAlways);
        ASSERT_TRUE(survey) << c.name;
        EXPECT_EQ(survey->edges, c.edges) << c.name;
        EXPECT_TRUE(survey->breaks.empty()) << c.name;
    }
}

// A range too wide for the step, or empty, ends the survey instead of running on.
TEST(FunctionSurvey, DegenerateRangesEndAtOnce) {
    int samples = 0;
    const Values counting = [&samples](double x) -> std::optional<double> {
        ++samples;
        if (x > 0) return x;
        return std::nullopt;
    };
    // At 1e300, adding 0.01 leaves x unchanged, so a scan that only stepped would never reach
    // 2e300; the next two ranges are empty and reversed.
    EXPECT_EQ(SurveyFunction(counting, 1e300, 2e300, 0.01, 0, kAlways)->edges.size(), 0u);
    EXPECT_EQ(SurveyFunction(counting, 5, 5, 0.01, 0, kAlways)->edges.size(), 0u);
    EXPECT_EQ(SurveyFunction(counting, 5, -5, 0.01, 0, kAlways)->edges.size(), 0u);
    // All three surveys together sample f fewer than ten times.
    EXPECT_LT(samples, 10);
}

TEST(FunctionSurvey, StopsWhenAskedTo) {
    int calls = 0;
    const Values f = [](double x) { return x > 0 ? std::optional<double>(x) : std::nullopt; };
    // The predicate turns false on its 50th call and the survey then returns nothing; the exact
    // count shows it stops at the first false answer, long before the 2e7 steps of the range.
    EXPECT_FALSE(SurveyFunction(f, -100000, 100000, 0.01, 0, [&] { return ++calls < 50; }));
    EXPECT_EQ(calls, 50);
}

// Poles across which f changes sign, and jumps, are breaks wherever they fall between the samples; steep,
// bent or vertical stretches of a continuous curve, and jumps within the floor, are not.
TEST(FunctionSurvey, BreaksAtPolesAndJumpsOnly) {
    const double pi = std::acos(-1.0);
    struct BreakCase {
        const char* name;
        Values f;
        std::vector<double> breaks;
    };
    const auto defined = [](double value) { return std::optional<double>(value); };
    const std::vector<BreakCase> cases = {
        {"tan", [&](double x) { return defined(std::tan(x)); }, {-pi / 2, pi / 2}},
        {"1/(x-0.123456)", [&](double x) { return defined(1 / (x - 0.123456)); }, {0.123456}},
        {"floor", [&](double x) { return defined(std::floor(x / 2)); }, {-2, 0, 2}},
        {"sign", [&](double x) { return defined(x < 1.5 ? -1 : 1); }, {1.5}},
        {"exp", [&](double x) { return defined(std::exp(x * 2)); }, {}},
        {"|x^2-1|", [&](double x) { return defined(std::fabs(x * x - 1)); }, {}},
        {"cube root", [&](double x) { return defined(std::cbrt(x - 0.001)); }, {}},
        {"1e6 x^2", [&](double x) { return defined(1e6 * x * x); }, {}},
        {"tiny steps", [&](double x) { return defined(x < 0 ? 0 : 1e-12); }, {}},
    };
    for (const BreakCase& c : cases) {
        // The floor 1e-9 is above the 1e-12 jump of "tiny steps", so that jump is no break. Poles
        // at 0.123456 and ±pi/2 lie between samples, yet must be placed within 1e-6.
        const std::optional<Survey> survey = SurveyFunction(c.f, -3, 3, 0.01, 1e-9, kAlways);
        ASSERT_TRUE(survey) << c.name;
        ASSERT_EQ(survey->breaks.size(), c.breaks.size()) << c.name;
        for (std::size_t i = 0; i < c.breaks.size(); ++i)
            EXPECT_NEAR(survey->breaks[i], c.breaks[i], 1e-6) << c.name;
    }
}

// The place nearest an edge where f has a value, to the precision of doubles; the size of f is not
// swollen by its poles.
TEST(FunctionSurvey, InsideEdgeAndSize) {
    const Values root = [](double x) {
        return x >= 2 ? std::optional<double>(std::sqrt(x - 2)) : std::nullopt;
    };
    const std::optional<double> inside = InsideEdge(root, 2.000000);
    ASSERT_TRUE(inside);
    EXPECT_GE(*inside, 2);
    // The point found is on the defined side and within 1e-15 of 2, about the spacing of doubles
    // there.
    EXPECT_LT(*inside - 2, 1e-15);
    // f has a value everywhere, so there is no edge to refine.
    EXPECT_FALSE(InsideEdge([](double x) { return std::optional<double>(x); }, 1));

    EXPECT_DOUBLE_EQ(SizeOf([](double x) { return std::optional<double>(3 * x); }, -1, 1, 5), 1.5);
    // tan(±1.5707) exceeds 10000, yet the size stays near 1.
    EXPECT_NEAR(SizeOf([](double x) { return std::optional<double>(std::tan(x)); }, -1.5707, 1.5707), 1,
                0.01);
    // A function with no value anywhere has size 0.
    EXPECT_EQ(SizeOf([](double) -> std::optional<double> { return std::nullopt; }, -1, 1), 0);
}

}  // namespace
}  // namespace analysis
