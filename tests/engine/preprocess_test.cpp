/*
 * Checks PrepareFormula, which runs the steps of PrepareFormulaChain in order through
 * ApplyPrepareStep. The steps mark negative powers and the text's ends, drop blanks, lower the
 * case, turn [ ] into fix( ), mask function names as _N_ tokens and insert products. At the end
 * the markers are taken out again. The name masking helpers, ExpandRangeInequality, CountOf,
 * MaxOf, MinOf and WrapToPeriod are tested alongside.
 */
#include "engine/preprocess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/functionnames.h"
#include "tests/support/textcases.h"

namespace engine {
namespace {

TEST(PrepareFormula, InsertsProductsAndRewritesBracketsAndComparisons) {
    // x2 and xy become powers, >= becomes => and <= becomes <. const becomes a bare _43_ token,
    // and the text after ; is kept as typed.
    const std::vector<TextCase> cases = {
        {"2x", "2*x"},
        {"2sin(x)", "2*sin(x)"},
        {"xsin(x)", "x*sin(x)"},
        {"3(x+1)", "3*(x+1)"},
        {"(x+1)(x-1)", "(x+1)*(x-1)"},
        {"2pi", "2*pi"},
        {"x^-2", "x^-2"},
        {"x^2", "x^2"},
        {"[x]", "fix(x)"},
        {"2[x]+1", "2*fix(x)+1"},
        {"x>=1", "x=>1"},
        {"-1<=x<=1", "-1<x<1"},
        {"x2", "x^2"},
        {"xy", "x^y"},
        {"xroot(x,3)", "xroot(x,3)"},
        {"log(x)", "log(x)"},
        {"const", "_43_"},
        {"2*x", "2*x"},
        {"2 X + 1", "2*x+1"},
        {"sinh(x)+sin(x)", "sinh(x)+sin(x)"},
        {"x^2;x>0", "x^2;x>0"},
        {"", ""},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(PrepareFormula(c.input), c.expected) << c.input;
}

// The chain read step by step: the markers and the inserted signs at chosen points.
TEST(PrepareFormula, ChainStepsInOrder) {
    // The chain starts by replacing ^- and ends by removing the <~> end markers.
    const auto chain = PrepareFormulaChain();
    ASSERT_FALSE(chain.empty());
    EXPECT_EQ(chain.front().replacement.from, "^-");
    EXPECT_EQ(chain.back().replacement.from, "<~>");

    // trace holds the text after each step and is indexed from 0, so trace[3] is the text after
    // the fourth step.
    std::vector<std::string> trace;
    std::string text = "2Sin(x)^-2";
    for (const PrepareStep& step : chain) {
        text = ApplyPrepareStep(text, step);
        trace.push_back(text);
    }
    // After the first four steps: negative power marked, blanks gone, ends marked, lower case.
    EXPECT_EQ(trace[3], "<~>2sin(x)<!?>2<~>");
    // Brackets split into fix( and ), then the names masked.
    EXPECT_EQ(trace[6], "<~>2*_18_(x)<!?>2<~>");
    // x wrapped, then the brackets.
    EXPECT_EQ(trace[11], "<~>2*_18_*(*x^)^<!?>2<~>");
    // After the last step all markers are gone, and the product inserted after 2 remains.
    EXPECT_EQ(trace.back(), "2*sin(x)^-2");
}

TEST(PrepareFormula, ProtectedNamesSurviveAndComeBack) {
    EXPECT_EQ(ProtectFunctionNames("sinh(x)+sin(x)"), "*_12_(x)+*_18_(x)");
    EXPECT_EQ(ProtectFunctionNames("exp(t)"), "*_34_(t)");
    EXPECT_EQ(RestoreFunctionNames("*_12_(x)+*_18_(x)", 0), "sinh(x)+sin(x)");
    // With -1 only the token trailed by * is restored, and that * goes with it. With 0 the tokens
    // led by * are restored instead.
    EXPECT_EQ(RestoreFunctionNames("*_12_(x)+_18_*(x)", -1), "*_12_(x)+sin(x)");
    // Letters inside names, such as the t of tan and the x of xroot, are not replaced.
    EXPECT_EQ(SubstituteVariable("tan(t)+t", "t", "(2)"), "tan((2))+(2)");
    EXPECT_EQ(SubstituteVariable("sqrt(x)*xroot(x,3)", "x", "(5)"), "sqrt((5))*xroot((5),3)");
}

TEST(ExpandRangeInequality, SplitsChainedRanges) {
    const std::vector<TextCase> cases = {
        {"-1<x<1", "-1<x and x<1"},
        {"5>x>2", "2<x and x<5"},
        {"1=<x=<2", "1<x and x<2"},
        {"x>0", "x>0"},
        {"x=>0", "x>0"},
        {"1<x<2<3", "1<x and x<2"},
    };
    // A descending chain is turned round and =< reads as <. A chain of three comparisons keeps
    // only its first two.
    for (const TextCase& c : cases)
        EXPECT_EQ(ExpandRangeInequality(c.input), c.expected) << c.input;
}

TEST(ExpandRangeInequality, FailsWithoutComparison) {
    for (const char* text : {"x", "", "x==1", "3>x>2>1"}) {
        EXPECT_EQ(ExpandRangeInequality(text), std::nullopt) << text;
    }
}

TEST(PreprocessHelpers, CountMaxMinWrap) {
    // CountOf returns the count as a double, and nothing for an empty pattern.
    EXPECT_EQ(CountOf("x^2;x>0;x<3", ";"), 2.0);
    EXPECT_EQ(CountOf("a==b", "=="), 1.0);
    EXPECT_EQ(CountOf("x", "="), 0.0);
    EXPECT_EQ(CountOf("x", ""), std::nullopt);

    EXPECT_EQ(MaxOf(1, 2), 2);
    EXPECT_EQ(MaxOf(2, 1), 2);
    EXPECT_EQ(MinOf(1, 2), 1);
    EXPECT_EQ(MinOf(2, 2), 2);

    // Results land in 1 to 6, with 0 and 6 both giving 6. For -301, adding 42 periods gives -49,
    // which is still outside.
    EXPECT_EQ(WrapToPeriod(-1, 6), 5);
    EXPECT_EQ(WrapToPeriod(13, 6), 1);
    EXPECT_EQ(WrapToPeriod(6, 6), 6);
    EXPECT_EQ(WrapToPeriod(0, 6), 6);
    EXPECT_EQ(WrapToPeriod(-6 * 41 - 1, 6), 5);    // 42 periods reach it
    EXPECT_EQ(WrapToPeriod(-6 * 50 - 1, 6), -49);  // further out it stays outside
}

}  // namespace
}  // namespace engine
