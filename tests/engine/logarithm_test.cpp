#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/derivative.h"
#include "engine/normalize.h"
#include "engine/numericvalue.h"
#include "engine/preprocess.h"
#include "engine/rootfinder.h"
#include "engine/scripthost.h"

namespace engine {
namespace {

// ln is the natural logarithm, log, lg and log10 the base-10 one, xlog(u,b) the one to base b: every
// path that reads a formula gives each name the same value, the same derivative and the same roots.
struct LogCase {
    std::string name;    // the call with the argument u written as %
    double valueAt8;     // at x = 8
    double slopeAt8;     // of the derivative at x = 8
    std::string rootOf;  // of f(x) - 1
};

const std::vector<LogCase>& LogCases() {
    static const std::vector<LogCase> cases = {
        {"log(%)", std::log10(8.0), 1 / (8 * std::log(10.0)), "10"},
        {"ln(%)", std::log(8.0), 1 / 8.0, "2.718282"},
        {"lg(%)", std::log10(8.0), 1 / (8 * std::log(10.0)), "10"},
        {"log10(%)", std::log10(8.0), 1 / (8 * std::log(10.0)), "10"},
        {"xlog(%,2)", 3, 1 / (8 * std::log(2.0)), "2"},
    };
    return cases;
}

std::string Call(const LogCase& c, std::string_view argument) {
    std::string text = c.name;
    text.replace(text.find('%'), 1, argument);
    return text;
}

TEST(Logarithms, EveryPathReadsTheNameAlike) {
    SCForm host;
    SCForm program(MathFunctions::MemberSet::Program);
    for (const LogCase& c : LogCases()) {
        const std::string f = Call(c, "x");
        SCOPED_TRACE(f);
        // Pre-processing keeps the name whole, also after a number (an implicit product).
        EXPECT_NEAR(host.EvaluateAt(PrepareFormula("3" + f), "x", 8), 3 * c.valueAt8, 1e-12);
        EXPECT_NEAR(program.EvaluateAt(PrepareFormula(f), "x", 8), c.valueAt8, 1e-12);
        EXPECT_FALSE(program.EvalErrorFlag());
        // Both normalisers, as the plot control and the tools feed the engine.
        EXPECT_NEAR(host.EvaluateAt(NormalizeExpression("2" + f, false), "x", 8), 2 * c.valueAt8, 1e-12);
        EXPECT_NEAR(program.EvaluateAt(NormalizeExpression(f, false, ToolNormalizer()), "x", 8), c.valueAt8,
                    1e-12);
        EXPECT_NEAR(NumericValue(Call(c, "8"), host), c.valueAt8, 1e-12);
        // The derivative, of the name and of the name after a chain (u = 2x gives the same slope at 4).
        EXPECT_NEAR(host.EvaluateAt(DerivativeOf(f, host), "x", 8), c.slopeAt8, 1e-12);
        EXPECT_NEAR(host.EvaluateAt(DerivativeOf(Call(c, "2*x"), host), "x", 4), 2 * c.slopeAt8, 1e-12);
        EXPECT_NEAR(program.EvaluateAt(DerivativeOf(f, program, {&ToolNormalizer()}), "x", 8), c.slopeAt8,
                    1e-12);
        // The root finders, the engine's and the tools'.
        EXPECT_EQ(FindRoots(f + "-1", 0.5, 20, 0.01, host), c.rootOf);
        EXPECT_EQ(FindRoots(f + "-1", 0.5, 20, 0.01, program, ToolRootScan({})), " " + c.rootOf);
    }
}

// Values a student checks on a calculator, on the plot's engine, the window's copy and the validator.
TEST(Logarithms, LogIsBaseTenWhereverItIsRead) {
    SCForm host;
    SCForm program(MathFunctions::MemberSet::Program);
    const struct {
        const char* text;
        double value;
    } cases[] = {{"log(100)", 2}, {"log(0.001)", -3}, {"log(1)", 0}, {"2*log(1000)-ln(e)", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_NEAR(host.EvaluateAt(NormalizeExpression(c.text, false), "x", 0), c.value, 1e-12);
        EXPECT_NEAR(program.EvaluateAt(NormalizeExpression(c.text, false, ToolNormalizer()), "x", 0), c.value,
                    1e-12);
        EXPECT_FALSE(program.EvalErrorFlag());
    }
    EXPECT_NEAR(NumericValue("log(100)", host), 2, 1e-12);
    // Outside the domain log fails like ln: the flag is set.
    for (const char* text : {"log(0)", "log(-1)"}) {
        program.EvaluateAt(text, "x", 0);
        EXPECT_TRUE(program.EvalErrorFlag()) << text;
    }
}

// The derivative of log(x^2) is 2/(x ln 10): at 2, 1/ln 10, as a central difference of the value says.
TEST(Logarithms, DerivativeOfLogAgreesWithCentralDifferences) {
    SCForm host;
    const std::string slope = DerivativeOf("log(x^2)", host);
    const double h = 1e-5;
    const double difference =
        (host.EvaluateAt("log(x^2)", "x", 2 + h) - host.EvaluateAt("log(x^2)", "x", 2 - h)) / (2 * h);
    EXPECT_NEAR(difference, 1 / std::log(10.0), 1e-8);
    EXPECT_NEAR(host.EvaluateAt(slope, "x", 2), difference, 1e-8) << slope;
    EXPECT_NEAR(host.EvaluateAt(slope, "x", 2), 0.4343, 1e-4) << slope;
}

TEST(Logarithms, LogaStaysBaseTenAndABaseWithXIsAQuotient) {
    SCForm host;
    EXPECT_NEAR(host.EvaluateAt(NormalizeExpression("loga(x)", false), "x", 100), 2, 1e-12);
    EXPECT_NEAR(host.EvaluateAt(DerivativeOf("loga(x)", host), "x", 8), 1 / (8 * std::log(10.0)), 1e-12);
    // xlog(8,x) = ln 8 / ln x, whose slope at 2 is -ln 8 / (2 ln(2)^2).
    const std::string slope = DerivativeOf("xlog(8,x)", host);
    EXPECT_NEAR(host.EvaluateAt(slope, "x", 2), -std::log(8.0) / (2 * std::pow(std::log(2.0), 2)), 1e-12)
        << slope;
}

}  // namespace
}  // namespace engine
