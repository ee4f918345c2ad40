#include "engine/rootfinder.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/numericvalue.h"

namespace engine {
namespace {

// The engine these cases evaluate on, kept from case to case as a program keeps its own.
SCForm& Host() {
    static SCForm host;
    return host;
}

struct SolveCase {
    const char* equation;
    double xFrom;
    double xTo;
    double step;
    const char* roots;
};

TEST(SolveEquation, RootLists) {
    const std::vector<SolveCase> cases = {
        {"x^2=2", -10, 10, 0.1, "-1.414214,1.414214"},
        {"x^2=0", -10, 10, 0.1, "0"},  // touching the axis: found on the derivative
        {"1/x=0", -10, 10, 0.1, "no roots found"},
        {"sin(x)=0", 0, 10, 0.1, "0,3.141593,6.283185,9.424778"},
        {"x^3-3*x=0", -10, 10, 0.1, "-1.732051,0,1.732051"},
        {"x^2+1=0", -10, 10, 0.1, "no roots found"},
        {"2x=x+1", -10, 10, 0.1, "1"},
        {"e^x=2", -10, 10, 0.1, "0.693147"},
        {"x=1=2", -10, 10, 0.1, ""},
        {"x+1", -10, 10, 0.1, ""},
    };
    for (const SolveCase& c : cases) {
        EXPECT_EQ(SolveEquation(c.equation, c.xFrom, c.xTo, c.step, EngineRootFinder(Host())), c.roots)
            << c.equation;
    }
}

// Failed samples long before a root (the square root of negative x) do not reject it, and a flag left
// set by an earlier caller does not leak into the scan.
TEST(SolveEquation, FailureFlagsAreClearedPerScanAndCandidate) {
    EXPECT_EQ(SolveEquation("x^0.5=2", -10, 10, 0.1, EngineRootFinder(Host())), "4");
    Host().SolverMath().Error = true;
    EXPECT_EQ(SolveEquation("x^2=2", -10, 10, 0.1, EngineRootFinder(Host())), "-1.414214,1.414214");
}

// A pole whose bisection gives up at 0 is not listed again where the function happens to be 0.
TEST(SolveEquation, PoleIsNotListed) {
    EXPECT_EQ(SolveEquation("x/(x-3)=0", -10, 10, 0.1, EngineRootFinder(Host())), "0");
    EXPECT_EQ(SolveEquation("tan(x)=0", -2, 2, 0.1, EngineRootFinder(Host())), "0");
}

// An implicit curve's column near x = 0 puts an exponent number into the text; it must stay a number.
TEST(SolveEquation, ExponentNumberInTheTextStaysANumber) {
    EXPECT_EQ(SolveEquation("(1.8E-15)^2+(x)^2=1", -10, 10, 0.1, EngineRootFinder(Host())), "-1,1");
    EXPECT_EQ(SolveEquation("(x)^2=2.5e-1", -10, 10, 0.1, EngineRootFinder(Host())), "-0.5,0.5");
}

TEST(SolveEquation, RootsRoundingToMinusZeroPrintAsZero) {
    EXPECT_EQ(SolveEquation("x^3-x=0", -2, 2, 0.1, EngineRootFinder(Host())), "-1,0,1");
    EXPECT_EQ(SolveEquation("x+0.0000001=0", -1, 1, 0.1, EngineRootFinder(Host())), "0");
}

TEST(SolveEquation, FailuresBecomeTheirDescription) {
    EXPECT_EQ(SolveEquation("x+)=0", -10, 10, 0.1, EngineRootFinder(Host())),
              "Type mismatch");  // does not compile
    EXPECT_EQ(SolveEquation("1.7e308*sgn(x)=0", -1, 1, 0.1, EngineRootFinder(Host())), "Overflow");
    for (const double step : {0.0, -0.1, 1e-50, 1e39}) {
        EXPECT_EQ(SolveEquation("x=0", -1, 1, step, EngineRootFinder(Host())),
                  "Invalid procedure call or argument")
            << step;
    }
}

TEST(FindRoots, ToolScanListsWithBlanksAndYields) {
    int samples = 0;
    const RootScanOptions tool = ToolRootScan([&samples] {
        ++samples;
        return true;
    });
    EXPECT_EQ(FindRoots("x^2-1", -10, 10, 0.01, Host(), tool), "-1, 1");
    EXPECT_EQ(samples, 2003);  // one sample past the end of the range
    EXPECT_EQ(FindRoots("1/x", -10, 10, 0.01, Host(), tool), "No sollution found!");
    EXPECT_EQ(FindRoots("x^2+1", -10, 10, 0.01, Host(), tool), "No sollution found!");
    EXPECT_EQ(FindRoots("x^2", -10, 10, 0.01, Host(), tool), " 0");
    EXPECT_EQ(FindRoots("x-2", 2, 5, 0.01, Host(), tool), " 2");  // a root at xFrom
    EXPECT_EQ(FindRoots("", -10, 10, 0.01, Host(), tool), "");
    EXPECT_EQ(FindRoots("=x", -10, 10, 0.01, Host(), tool), "");
    EXPECT_EQ(FindRoots("sin(x)", -10, 10, 0.01, Host(), tool),
              "-9.424778,-6.283185,-3.141593, 0, 3.141593, 6.283185, 9.424778");
}

// A scan started from the hook loads the host's slots again; the outer scan keeps evaluating its own.
TEST(FindRoots, NestedScanFromTheHookDoesNotDisturbTheOuterOne) {
    std::string inner;
    RootScanOptions options;
    options.afterSample = [&inner] {
        if (inner.empty()) inner = FindRoots("x-5", -10, 10, 0.1, Host());
        return true;
    };
    EXPECT_EQ(FindRoots("x^2-2", -10, 10, 0.1, Host(), options), "-1.414214,1.414214");
    EXPECT_EQ(inner, "5");
}

TEST(SolveEquation, TakesTheCallersRootFinder) {
    std::string seen;
    const RootFinder finder = [&seen](std::string_view text, double, double, double) {
        seen = std::string(text);
        return std::string("ok");
    };
    EXPECT_EQ(SolveEquation("x^2=2", -1, 1, 0.1, finder), "ok");
    EXPECT_EQ(seen, "x^2-(2)");
}

struct ValueCase {
    const char* text;
    double value;
};

TEST(NumericValue, ValidatedTextsRunOnTheEngine) {
    const std::vector<ValueCase> cases = {
        {"2*3", 6},
        {"(-1)", -1},
        {"2^-1", 0.5},  // rejected by the validator, evaluated by the engine
        {"fact(3)", 6},
        {"lg(100)", 2},
        {"3)", 3},  // the engine cannot: the leading number
        {"pi", 3.14159265358979},
        {"1.5e-3*2", 0.003},
    };
    for (const ValueCase& c : cases)
        EXPECT_DOUBLE_EQ(NumericValue(c.text, Host()), c.value) << c.text;

    Host().SolverMath().Error = false;
    EXPECT_EQ(NumericValue("1/0", Host()), 0);
    EXPECT_TRUE(Host().SolverMath().Error);
    Host().SolverMath().Error = false;
    EXPECT_EQ(NumericValue("sqrt(4)", Host(), ToolNormalizer()), 2);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

RootScanResult ToolScan(std::string_view text, double xFrom, double xTo) {
    SCForm host;
    return ScanRoots(text, xFrom, xTo, 0.01, host, ToolRootScan({}));
}

struct ToolScanCase {
    const char* text;
    double xFrom;
    double xTo;
    std::vector<double> roots;
};

// Roots the engine's scan loses and the tools' scan keeps: steep roots (checked at the bisection's own
// result, against the bracket), and roots on either end of the range (one sample past xTo, roots outside
// the range dropped).
TEST(ScanRoots, ToolScanKeepsSteepRootsAndCoversTheClosedRange) {
    const std::vector<ToolScanCase> cases = {
        {"exp(x)-3000", -10, 10, {8.006368}},
        {"800*x^3-2400*x", -10, 10, {-1.732051, 0, 1.732051}},
        {"x-5", 0, 5, {5}},
        {"x+3.001", -3, 3, {}},
        {"x-2", 2, 5, {2}},
        {"x^2-1", -10, 10, {-1, 1}},
        {"x^2", -10, 10, {0}},
        {"(x-1)^2", -10, 10, {1}},
        {"2*x+1E-05", -1, 1, {-0.000005}},
    };
    for (const ToolScanCase& c : cases) {
        const RootScanResult result = ToolScan(c.text, c.xFrom, c.xTo);
        EXPECT_EQ(result.roots, c.roots) << c.text;
        EXPECT_EQ(result.status, c.roots.empty() ? RootScanStatus::NoRoots : RootScanStatus::Roots) << c.text;
    }
    // The engine's own scan keeps its rules.
    EXPECT_EQ(FindRoots("x-5", 0, 5, 0.01, Host()), "no roots found");
}

TEST(ScanRoots, SineGivesTheMultiplesOfPi) {
    const RootScanResult result = ToolScan("sin(x)", -10, 10);
    ASSERT_EQ(result.roots.size(), 7u);
    for (std::size_t i = 0; i < result.roots.size(); ++i) {
        EXPECT_NEAR(result.roots[i], (static_cast<double>(i) - 3) * 3.14159265358979, 5e-7);
    }
    EXPECT_TRUE(result.rejectedPoles.empty());
}

TEST(ScanRoots, PolesAcrossASignChangeAreRejectedAndLocated) {
    const RootScanResult pole = ToolScan("1/(x-1)", -10, 10);
    EXPECT_EQ(pole.status, RootScanStatus::NoRoots);
    EXPECT_EQ(pole.rejectedPoles, std::vector<double>{1});

    const RootScanResult tan = ToolScan("tan(x)", -2, 2);
    EXPECT_EQ(tan.roots, std::vector<double>{0});
    EXPECT_EQ(tan.rejectedPoles, (std::vector<double>{-1.570796, 1.570796}));

    // No sign change across the pole of 1/x^2: nothing to reject.
    EXPECT_TRUE(ToolScan("1/x^2", -10, 10).rejectedPoles.empty());
}

// Where the curve turns towards the axis the tools' scan seeks its least distance from it: a corner on
// the axis is a root (abs at k*pi, (k+1/2)*pi, and x^3-x at -1, 0, 1), two roots closer than a step are
// told apart (1 and 1.004, +-0.001, 0.3 and 0.30001), and a turn that stays off the axis is none. The
// roots are mpmath's, to 6 decimals.
TEST(ScanRoots, ToolScanRefinesTurnsNearTheAxis) {
    const std::vector<ToolScanCase> cases = {
        {"abs(sin(x))", -10, 10, {-9.424778, -6.283185, -3.141593, 0, 3.141593, 6.283185, 9.424778}},
        {"abs(cos(x))", -10, 10, {-7.853982, -4.712389, -1.570796, 1.570796, 4.712389, 7.853982}},
        {"abs(x^3-x)", -10, 10, {-1, 0, 1}},
        {"(x-1)*(x-1.004)", -10, 10, {1, 1.004}},
        {"x^2-0.000001", -10, 10, {-0.001, 0.001}},
        {"(x-0.3)*(x-0.30001)", -10, 10, {0.3, 0.30001}},
        {"x^2+0.000001", -10, 10, {}},
        {"(x-2)^2+1E-09", -10, 10, {}},
    };
    for (const ToolScanCase& c : cases) {
        const RootScanResult result = ToolScan(c.text, c.xFrom, c.xTo);
        ASSERT_EQ(result.roots.size(), c.roots.size()) << c.text;
        for (std::size_t i = 0; i < c.roots.size(); ++i)
            EXPECT_NEAR(result.roots[i], c.roots[i], 1.5e-6) << c.text << " " << i;
    }
}

// A jump across 0 that never comes near it is no root and no pole: a step, located.
TEST(ScanRoots, StepsAcrossZeroAreRejectedAndLocated) {
    const RootScanResult step = ToolScan("sgn(x-0.25)*(abs(x)+1)", -3, 3);
    EXPECT_EQ(step.status, RootScanStatus::NoRoots);
    EXPECT_EQ(step.rejectedSteps, std::vector<double>{0.25});
    EXPECT_TRUE(step.rejectedPoles.empty());
    EXPECT_TRUE(ToolScan("x-1", -3, 3).rejectedSteps.empty());
    EXPECT_TRUE(ToolScan("tan(x)", -2, 2).rejectedSteps.empty());
}

TEST(ScanRoots, StatusTellsInvalidTextErrorsAndCancelling) {
    SCForm host;
    const RootScanOptions tool = ToolRootScan({});
    EXPECT_EQ(ScanRoots("", -1, 1, 0.01, host, tool).status, RootScanStatus::InvalidText);
    EXPECT_EQ(ScanRoots("=x", -1, 1, 0.01, host, tool).status, RootScanStatus::InvalidText);
    EXPECT_EQ(ScanEquation("x=1=2", -1, 1, 0.01, host, tool).status, RootScanStatus::InvalidText);
    EXPECT_EQ(ScanEquation("x-1", -1, 1, 0.01, host, tool).status, RootScanStatus::InvalidText);
    EXPECT_EQ(ScanEquation("x=0.5", -1, 1, 0.01, host, tool).roots, std::vector<double>{0.5});

    const RootScanResult broken = ScanRoots("x+)", -1, 1, 0.01, host, tool);
    EXPECT_EQ(broken.status, RootScanStatus::Error);
    EXPECT_EQ(broken.errorText, "Type mismatch");
    EXPECT_TRUE(broken.roots.empty());

    // The hook stops the scan at once; what was found so far is kept.
    int samples = 0;
    const RootScanOptions stopping = ToolRootScan([&samples] { return ++samples < 1200; });
    const RootScanResult cancelled = ScanRoots("x", -10, 10, 0.01, host, stopping);
    EXPECT_EQ(cancelled.status, RootScanStatus::Cancelled);
    EXPECT_EQ(samples, 1200);
    EXPECT_EQ(cancelled.roots, std::vector<double>{0});
    EXPECT_EQ(FindRoots("x", -10, 10, 0.01, host, stopping), "");
}

TEST(FindRoots, ToolListWritesFixedDecimals) {
    SCForm host;
    EXPECT_EQ(FindRoots("2*x+1E-05", -1, 1, 0.01, host, ToolRootScan({})), "-0.000005");
    EXPECT_EQ(FindRoots("x-0.25", -1, 1, 0.01, host, ToolRootScan({})), " 0.25");
}

}  // namespace
}  // namespace engine
