#include "tools/solvers/areamark/simpsonintegral.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace areamark {
namespace {

struct Case {
    const char* integrand;
    const char* upper;
    const char* lower;
    const char* shown;
};

TEST(SimpsonIntegralTest, MatchesKnownIntegrals) {
    const Case cases[] = {
        {"x", "1", "-1", "0"},
        {"x^2", "1", "0", "0.3333"},
        {"x^2", "0", "1", "-0.3333"},
        {"x", "1", "1", "0"},
        {"sin(x)", "pi", "0", "2"},
        {"exp(x)", "1", "0", "1.7183"},
        {"sqrt(1-x^2)", "1", "-1", "1.5708"},
        {"X^3", "2", "0", "4"},
        // The weight is exactly 1, also far from 0.
        {"1", "2e9+100", "2e9", "100"},
        {"-1e-9", "1", "0", "0"},
        // Implicit products, in the integrand and in the bounds.
        {"2x", "1", "0", "1"},
        {"x^3-6x^2+9x+1", "4", "0", "12"},
        {"3sin(x)", "pi", "0", "6"},
        {"x", "2pi", "0", "19.7392"},  // 2*pi^2
        // Where 1000 fixed intervals were far off: refined until the estimate converges.
        {"sin(x)", "1000", "0", "0.4376"},  // 1-cos(1000)
        {"x*exp(-x)", "100000", "0", "1"},  // 1-100001*exp(-100000)
        {"sqrt(x)", "1", "0", "0.6667"},
    };
    SimpsonIntegral integral;
    for (const Case& c : cases) {
        EXPECT_EQ(integral.Evaluate(c.integrand, c.upper, c.lower), c.shown)
            << c.integrand << " from " << c.lower << " to " << c.upper;
    }
}

// Where the formula has no value at an end or a point inside, the integral is taken up to it as far as
// it converges: the answers of mpmath's quad (tanh-sinh at 30 digits) and the closed forms.
TEST(SimpsonIntegralTest, IntegratesUpToAPointWithoutAValue) {
    const Case cases[] = {
        {"1/sqrt(x)", "1", "0", "2"},
        {"1/sqrt(x)", "0", "1", "-2"},
        {"ln(x)", "1", "0", "-1"},
        {"ln(x)^2", "1", "0", "2"},
        {"x*ln(x)", "1", "0", "-0.25"},               // 0*ln(0): a domain error at the node 0
        {"1/sqrt(1-x^2)", "1", "-1", "3.1416"},       // pi, both ends
        {"sin(x)/x", "10", "0", "1.6583"},            // Si(10) = 1.65834759421887
        {"sin(x)/x", "10", "-10", "3.3167"},          // 0/0 at the node 0 inside
        {"ln(abs(x))", "1", "-1", "-2"},              // ln(0) inside
        {"1/sqrt(abs(x-0.25))", "1", "0", "2.7321"},  // 2*(sqrt(0.25)+sqrt(0.75)), the node 0.25
        // Narrower than the range's thousandth, found by the start's nodes: sqrt(pi/100000).
        {"exp(-100000*(x-0.123)^2)", "1000", "0", "0.0056"},
    };
    SimpsonIntegral integral;
    for (const Case& c : cases) {
        EXPECT_EQ(integral.Evaluate(c.integrand, c.upper, c.lower), c.shown)
            << c.integrand << " from " << c.lower << " to " << c.upper;
        EXPECT_EQ(integral.Why(), "") << c.integrand;
    }
}

// "Fail!" comes with the reason in words: the place without a value or where the integral does not
// converge, or the part of the input that has no value.
TEST(SimpsonIntegralTest, SaysWhyItFailed) {
    const struct {
        Case c;
        const char* why;
    } cases[] = {
        {{"1/x", "1", "0", kFailText}, "does not converge near x = 0"},
        {{"1/x", "1", "-1", kFailText}, "does not converge near x = 0"},
        {{"1/x^2", "1", "-1", kFailText}, "does not converge near x = 0"},
        {{"1/(x-1)", "2", "1", kFailText}, "does not converge near x = 1"},
        {{"tan(x)", "2", "0", kFailText}, "does not converge near x = 1.5708"},
        {{"sqrt(-x)", "1", "-1", kFailText}, "no value at x = 0.00025"},
        {{"sqrt(x)", "-1", "-3", kFailText}, "no value at x = -3"},
        {{"x^2", "1e200", "0", kFailText}, "no value at x = 1.25E+196"},
        {{"x", "2*(", "0", kFailText}, "the upper bound has no value"},
        {{"x", "1", "sqrt(-1)", kFailText}, "the lower bound has no value"},
        {{"x^", "1", "0", kFailText}, "f(x) cannot be read"},
        // a name nothing computes or gives a value to, which the engine would read as 0
        {{"x*k+1", "1", "0", kFailText}, "unknown name \"k\""},
        {{"floor(x)", "1", "0", kFailText}, "unknown function \"floor\""},
        {{"x", "abc", "0", kFailText}, "the upper bound: unknown name \"abc\""},
        {{"x", "1", "2*X", kFailText}, "the lower bound: unknown name \"x\""},
    };
    SimpsonIntegral integral;
    for (const auto& [c, why] : cases) {
        EXPECT_EQ(integral.Evaluate(c.integrand, c.upper, c.lower), c.shown)
            << c.integrand << " from " << c.lower << " to " << c.upper;
        EXPECT_EQ(integral.Why(), why) << c.integrand << " from " << c.lower << " to " << c.upper;
    }
    EXPECT_EQ(integral.Evaluate("x^2", "1", "0"), "0.3333");
    EXPECT_EQ(integral.Why(), "") << "a result clears the reason";
}

// A large result is shown whole, right to the tolerance of the rule.
TEST(SimpsonIntegralTest, ShowsALargeResultWhole) {
    SimpsonIntegral integral;
    const std::string shown = integral.Evaluate("exp(x)", "100", "0");
    EXPECT_EQ(shown.find("E+43"), 16U) << shown;  // 15 significant digits
    EXPECT_NEAR(std::strtod(shown.c_str(), nullptr) / std::expm1(100.0), 1, 1e-10) << shown;
}

TEST(SimpsonIntegralTest, FailsWhenAnyPartOfTheIntegralFails) {
    const Case cases[] = {
        {"1/x", "1", "-1", kFailText},       // the node 0 alone fails
        {"1/(x-0.5)", "1", "0", kFailText},  // the middle node fails, and 1/x does not converge there
        {"sqrt(-x)", "1", "-1", kFailText},  // domain errors of the math functions
        {"x", "2*(", "0", kFailText},        // a bound that is no expression
        {"x", "1", "sqrt(-1)", kFailText},
        {"x", "x", "0", kFailText},  // a bound depending on the last run's x
        {"x", "1", "2*X", kFailText},
        {"x^", "1", "0", kFailText},
        {"\"a\"", "1", "0", kFailText},
        {"x^2", "1e200", "0", kFailText},  // not a finite number
        // Names the engine does not define would count as 0.
        {"x", "abc", "0", kFailText},
        {"x", "1", "pi*y", kFailText},
        {"x*k+1", "1", "0", kFailText},
        {"sin(t)", "1", "0", kFailText},
        // Poles between the nodes and divergent integrals do not converge.
        {"tan(x)", "2", "0", kFailText},
        {"1/(x-1/3)", "1", "0", kFailText},
        {"1/(x-1/3)^2", "1", "0", kFailText},
    };
    SimpsonIntegral integral;
    for (const Case& c : cases) {
        EXPECT_EQ(integral.Evaluate(c.integrand, c.upper, c.lower), c.shown)
            << c.integrand << " from " << c.lower << " to " << c.upper;
    }
    EXPECT_EQ(integral.Evaluate("x^2", "1", "0"), "0.3333") << "it works on after failures";
}

}  // namespace
}  // namespace areamark
