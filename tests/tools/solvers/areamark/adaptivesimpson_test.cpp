#include "tools/solvers/areamark/adaptivesimpson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/tools/solvers/areamark/integrandcases.h"

namespace areamark {
namespace {

using std::numbers::pi;

// The estimate is within the tolerance of the closed form, relative to the integral of |f|, which the
// cases give as the larger of |exact| and the integral of |f|.
TEST(AdaptiveSimpsonTest, ConvergesToTheClosedForm) {
    const struct {
        Case c;
        double scale;
    } cases[] = {
        {{"x^2 reversed", [](double x) { return x * x; }, 1, 0, -1.0 / 3}, 1.0 / 3},
        {{"exp", [](double x) { return std::exp(x); }, 0, 100, std::expm1(100.0)}, std::expm1(100.0)},
        {{"sin over 1000", [](double x) { return std::sin(x); }, 0, 1000, 1 - std::cos(1000.0)}, 637},
        {{"x*exp(-x)", [](double x) { return x * std::exp(-x); }, 0, 1e5, 1.0}, 1},
        {{"half circle", [](double x) { return std::sqrt(std::fmax(0.0, 1 - x * x)); }, -1, 1, pi / 2},
         pi / 2},
        {{"1/(1+x^2)", [](double x) { return 1 / (1 + x * x); }, -10, 10, 2 * std::atan(10.0)}, 3},
        {{"cos(50x)", [](double x) { return std::cos(50 * x); }, 0, 1, std::sin(50.0) / 50}, 0.64},
        {{"narrow bell", [](double x) { return std::exp(-x * x); }, -30, 30, std::sqrt(pi)}, std::sqrt(pi)},
        {{"empty range", [](double x) { return 1 / x; }, 2, 2, 0}, 1},
    };
    for (const auto& [c, scale] : cases) {
        const IntegralEstimate estimate = AdaptiveSimpson(Of(c.f), c.lower, c.upper);
        EXPECT_EQ(estimate.outcome, IntegralOutcome::Converged) << c.name;
        EXPECT_NEAR(estimate.value, c.exact, 1e-9 * scale) << c.name;
    }
}

// Poles and divergent integrals end as not converged, within the bounds on depth and evaluations, and
// a node without a value ends the integral at once.
TEST(AdaptiveSimpsonTest, GivesUpWithinItsBounds) {
    const struct {
        Case c;
        IntegralOutcome outcome;
    } cases[] = {
        {{"tan over its pole", [](double x) { return std::tan(x); }, 0, 2, 0}, IntegralOutcome::NotConverged},
        {{"pole between nodes", [](double x) { return 1 / (x - 1.0 / 3); }, 0, 1, 0},
         IntegralOutcome::NotConverged},
        {{"1/x^2 at a node", [](double x) { return 1 / (x * x); }, -1, 1, 0}, IntegralOutcome::NodeFailed},
        {{"sin(1/x) near 0", [](double x) { return std::sin(1 / x); }, 1e-6, 1, 0},
         IntegralOutcome::NotConverged},
    };
    const SimpsonSettings settings;
    for (const auto& [c, outcome] : cases) {
        long evaluations = 0;
        EXPECT_EQ(AdaptiveSimpson(Of(c.f, &evaluations), c.lower, c.upper, settings).outcome, outcome)
            << c.name;
        EXPECT_LE(evaluations, settings.mostEvaluations + 4) << c.name;
    }
}

// A pole is not worth the whole budget: the depth bound ends it after a few hundred evaluations more.
TEST(AdaptiveSimpsonTest, APoleEndsAtTheDepthBound) {
    long evaluations = 0;
    SimpsonSettings settings;
    settings.mostEvaluations = 100000000;
    const IntegralEstimate estimate =
        AdaptiveSimpson(Of([](double x) { return 1 / (x - 1.0 / 3); }, &evaluations), 0, 1, settings);
    EXPECT_EQ(estimate.outcome, IntegralOutcome::NotConverged);
    EXPECT_LT(evaluations, 2 * settings.startIntervals + 1 + 4 * settings.deepestSplit + 1000);
}

// An integrand may report success with a value that is no finite number: the rule checks the value
// itself, and the integral fails at that node, evaluating nothing after it.
TEST(AdaptiveSimpsonTest, ANonFiniteNodeValueFailsAtOnce) {
    for (const double bad : {HUGE_VAL, -HUGE_VAL, std::nan("")}) {
        long evaluations = 0;
        const Integrand f = [&](double x, double& value) {
            ++evaluations;
            value = x == 500 ? bad : 1;
            return true;
        };
        EXPECT_EQ(AdaptiveSimpson(f, 0, 1000).outcome, IntegralOutcome::NodeFailed) << bad;
        EXPECT_EQ(evaluations, 501) << bad;  // the nodes 0, 1, ..., 500 of the start
    }
}

}  // namespace
}  // namespace areamark
