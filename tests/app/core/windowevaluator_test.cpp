/*
 * Tests WindowEvaluator, which evaluates expression text with the engine and its library,
 * substitutes values from a ParameterValues, and sets an error flag when evaluation fails.
 * EvaluateExpression returns 0 and sets the flag on a failure. EvaluateExpressionAt first sets a
 * variable, which stays set for later calls. CanEvaluate and FiniteValue answer whether a text can
 * be read, and LargerOf picks between two numbers.
 */
#include "app/core/windowevaluator.h"

#include "app/core/implicitmultiplication.h"
#include "app/core/mathtexttranslation.h"
#include "app/core/parametervalues.h"
#include "engine/numbertext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace core {
namespace {

class WindowEvaluatorTest : public ::testing::Test {
  protected:
    ParameterValues parameters;
    WindowEvaluator evaluator{parameters};
};

TEST_F(WindowEvaluatorTest, ValuesAndFlag) {
    struct Case {
        const char* text;
        double value;
        bool flag;
    };
    // Unset and unknown names give no failure, so 2x+1 gives 1 and zz gives 0 with the flag clear.
    // Division by zero, a domain error, bad syntax, a text result and overflow all give 0 with the
    // flag set.
    const Case cases[] = {
        {"2pi", 6.28318530717958, false},
        {"2x+1", 1, false},  // x never set: reads as empty
        {"e", 2.71828182845905, false},
        {"SQRT(16)", 4, false},
        {"xroot(8,3)", 2, false},
        {"3(1+1)", 6, false},
        {"1/0", 0, true},
        {"sqrt(-4)", 0, true},  // a domain error inside the library
        {"2+", 0, true},
        {"\"abc\"", 0, true},  // a result that is no number
        {"zz", 0, false},      // an unknown name reads as empty
        {"1e308*10", 0, true},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(evaluator.EvaluateExpression(c.text), c.value, 1e-12) << c.text;
        EXPECT_EQ(evaluator.EvalErrorFlag(), c.flag) << c.text;
    }
    // NumberText writes the result to 15 significant digits.
    EXPECT_EQ(engine::NumberText(evaluator.EvaluateExpression("2pi")), "6.28318530717958");
}

TEST_F(WindowEvaluatorTest, EngineHasTheMainProgramsLibrary) {
    engine::Value value;
    EXPECT_TRUE(evaluator.Engine().Eval("xroot(8,3)+xlog(8,2)", value));
    EXPECT_EQ(value.ToDouble(), 5);
    // nroot, nlog and loga are not defined, so evaluating them fails.
    for (const char* missing : {"nroot(8,3)", "nlog(8,2)", "loga(8)"})
        EXPECT_FALSE(evaluator.Engine().Eval(missing, value)) << missing;
}

TEST_F(WindowEvaluatorTest, ParametersAreSubstitutedButNotForCanEvaluate) {
    EXPECT_EQ(evaluator.EvaluateExpression("2a"), 2);  // a without a value is removed
    EXPECT_FALSE(evaluator.EvalErrorFlag());
    // CanEvaluate does no substitution, so 2a fails there even once a has a value.
    EXPECT_FALSE(evaluator.CanEvaluate("2a"));
    parameters.Store("a", "5");
    EXPECT_EQ(evaluator.EvaluateExpression("3*a+1"), 16);
    EXPECT_FALSE(evaluator.CanEvaluate("2a"));
    EXPECT_TRUE(evaluator.CanEvaluate("2pi x"));
    parameters.Store("a", "1+1");
    // The parameter's text is substituted as one value: 2 times 2 is 4, not 2*1+1 = 3.
    EXPECT_EQ(evaluator.EvaluateExpression("2a"), 4);  // twice the value, not 2*1+1
}

TEST_F(WindowEvaluatorTest, CanEvaluateLeavesTheFlagToTheLibrary) {
    evaluator.EvaluateExpression("1/0");
    EXPECT_FALSE(evaluator.CanEvaluate("1/0"));
    EXPECT_TRUE(evaluator.EvalErrorFlag());
    evaluator.EvaluateExpression("1");
    EXPECT_TRUE(evaluator.CanEvaluate("sqrt(-1)"));
    // The flag is left to the library: sqrt(-1) sets it during CanEvaluate, which still answers
    // true.
    EXPECT_TRUE(evaluator.EvalErrorFlag());
    EXPECT_FALSE(evaluator.CanEvaluate(""));
}

TEST_F(WindowEvaluatorTest, VariableStaysSetForLaterEvaluations) {
    EXPECT_EQ(evaluator.EvaluateExpressionAt("x^2", "x", 3), 9);
    EXPECT_FALSE(evaluator.EvalErrorFlag());
    EXPECT_EQ(evaluator.EvaluateExpression("x"), 3);
    // The variable name matches in any case, so T sets t.
    EXPECT_EQ(evaluator.EvaluateExpressionAt("2*t", "T", -0.5), -1);
    // The value goes in as number text: 15 significant digits.
    EXPECT_EQ(evaluator.EvaluateExpressionAt("x", "x", 1.0 / 3), engine::RoundTripNumber(1.0 / 3));
    // 1e-20 comes through the text round trip exactly.
    EXPECT_EQ(evaluator.EvaluateExpressionAt("x", "x", 1e-20), 1e-20);
}

TEST_F(WindowEvaluatorTest, FailedVariableStatementsSetTheFlag) {
    EXPECT_EQ(evaluator.EvaluateExpressionAt("x", "x", std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_TRUE(evaluator.EvalErrorFlag());
    EXPECT_EQ(evaluator.EvaluateExpressionAt("x", "x", std::numeric_limits<double>::infinity()), 0);
    EXPECT_TRUE(evaluator.EvalErrorFlag());
    // A variable name that is not a plain name fails like a NaN or infinite value does: the result
    // is 0 and the flag is set.
    EXPECT_EQ(evaluator.EvaluateExpressionAt("1", "2x", 1), 0);
    EXPECT_TRUE(evaluator.EvalErrorFlag());
}

// The integer part of a typed formula reaches the engine without a stray product sign.
TEST_F(WindowEvaluatorTest, TypedIntegerPartsEvaluate) {
    struct Case {
        const char* typed;
        double x;
        double value;
    };
    const Case cases[] = {
        {"y=[pi x]", 1, 3},    {"y=[sin(x)]", 2, 0}, {"y=[sin(x)]+[2x]", 1, 2},
        {"y=[(x+1)/2]", 4, 2}, {"y=[x]", -2.5, -2},
    };
    for (const Case& c : cases) {
        const std::string formula = TranslateMathText(InsertImplicitMultiplication(c.typed), true);
        // Square brackets take the integer part toward zero: [x] at -2.5 gives -2, and [(4+1)/2] =
        // [2.5] gives 2.
        EXPECT_EQ(evaluator.EvaluateExpressionAt(formula, "x", c.x), c.value) << c.typed << " as " << formula;
        EXPECT_FALSE(evaluator.EvalErrorFlag()) << c.typed << " as " << formula;
    }
}

TEST(LargerOf, TakesTheSecondWhenEqual) {
    EXPECT_EQ(LargerOf(-1, -5), -1);
    EXPECT_EQ(LargerOf(2, 3), 3);
    // 0.0 and -0.0 compare equal, so the second one, negative zero, comes back.
    EXPECT_TRUE(std::signbit(LargerOf(0.0, -0.0)));
}

// A box that takes a number reads only what it can: a name without a value is refused like a
// failure, while pi, e, parameters, functions and exponents are read.
TEST_F(WindowEvaluatorTest, FiniteValueRefusesNamesWithoutValueAndFailures) {
    parameters.Store("a", "5");
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"2pi", 6.28318530717958},
        {"-e", -2.71828182845905},
        {"2a", 10},
        {"sqrt(16)+1", 5},
        {"1e5", 1e5},
        {"1.5E-3", 1.5e-3},
        {"abc", {}},
        {"zz+1", {}},
        {"x", {}},
        {"1/0", {}},
        {"sqrt(-4)", {}},
        {"2+", {}},
        {"", {}},
        {"1e308*10", {}},
    };
    for (const Case& c : cases) {
        // x counts as a name without a value here, unlike in EvaluateExpression, where it reads as
        // empty; the tolerance below is 1e-12 of the expected value.
        const std::optional<double> value = evaluator.FiniteValue(c.text);
        ASSERT_EQ(value.has_value(), c.value.has_value()) << c.text;
        if (value) {
            EXPECT_NEAR(*value, *c.value, 1e-12 * std::abs(*c.value)) << c.text;
        }
    }
}

}  // namespace
}  // namespace core
