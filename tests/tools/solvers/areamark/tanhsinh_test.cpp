#include "tools/solvers/areamark/tanhsinh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/tools/solvers/areamark/integrandcases.h"

namespace areamark {
namespace {

using std::numbers::pi;

// Ends without a value, and ends where the integrand grows without bound, against the closed forms
// (mpmath's quad where there is none); close to the digits the tool shows (4 decimals) and more.
TEST(TanhSinhTest, IntegratesUpToEndsWithoutAValue) {
    const Case cases[] = {
        {"1/sqrt(x)", [](double x) { return 1 / std::sqrt(x); }, 0, 1, 2},
        {"ln(x)", [](double x) { return std::log(x); }, 0, 1, -1},
        {"x^-0.9", [](double x) { return std::pow(x, -0.9); }, 0, 1, 10},
        {"1/sqrt(1-x^2)", [](double x) { return 1 / std::sqrt(1 - x * x); }, -1, 1, pi},
        {"1/sqrt(x-1), a nonzero end", [](double x) { return 1 / std::sqrt(x - 1); }, 1, 1.001,
         2 * std::sqrt(0.001)},
        {"sin(x)/x", [](double x) { return std::sin(x) / x; }, 0, 0.001, 0.00099999994444444613},
        {"(sin(x)/x)^2, 0/0 in underflow",
         [](double x) { return std::pow(std::sin(x) / x, 2) * (x * x) / (x * x); }, 0, 1,
         0.89733955852912366},
    };
    for (const Case& c : cases) {
        const IntegralEstimate estimate = TanhSinh(Of(c.f), c.lower, c.upper);
        EXPECT_EQ(estimate.outcome, IntegralOutcome::Converged) << c.name;
        EXPECT_NEAR(estimate.value, c.exact, 1e-6 * std::fmax(1, std::fabs(c.exact))) << c.name;
    }
}

// What grows too fast at an end does not converge there, also where the end is too large for its
// neighbourhood to be told apart in 15 digits; a node without a value away from the ends ends the rule
// at that node, also one whose integrand reports success with no finite number.
TEST(TanhSinhTest, FailsAtTheEndThatDivergesOrAtTheNodeWithoutAValue) {
    const struct {
        Case c;
        IntegralOutcome outcome;
        double where;
    } cases[] = {
        {{"1/x", [](double x) { return 1 / x; }, 0, 0.001, 0}, IntegralOutcome::NotConverged, 0},
        {{"1/(1-x)", [](double x) { return 1 / (1 - x); }, 0, 1, 0}, IntegralOutcome::NotConverged, 1},
        {{"1/x^2", [](double x) { return 1 / (x * x); }, -1e-3, 0, 0}, IntegralOutcome::NotConverged, 0},
        {{"1/sqrt(x-1e6)", [](double x) { return 1 / std::sqrt(x - 1e6); }, 1e6, 1e6 + 1, 0},
         IntegralOutcome::NotConverged,
         1e6},
        {{"sqrt(0.5-x)", [](double x) { return std::sqrt(0.5 - x); }, 0, 1, 0},
         IntegralOutcome::NodeFailed,
         0.5},
    };
    for (const auto& [c, outcome, where] : cases) {
        const IntegralEstimate estimate = TanhSinh(Of(c.f), c.lower, c.upper);
        EXPECT_EQ(estimate.outcome, outcome) << c.name;
        if (outcome == IntegralOutcome::NotConverged) {
            EXPECT_EQ(estimate.where, where) << c.name;
        } else {
            EXPECT_GT(estimate.where, where) << c.name;  // a node past 0.5
        }
    }
    long evaluations = 0;
    const Integrand noNumber = [&](double, double& value) {
        ++evaluations;
        value = std::nan("");
        return true;
    };
    EXPECT_EQ(TanhSinh(noNumber, 0, 1).outcome, IntegralOutcome::NodeFailed);
    EXPECT_EQ(evaluations, 1) << "the middle alone";
}

}  // namespace
}  // namespace areamark
