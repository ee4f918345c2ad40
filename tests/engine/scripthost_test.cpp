/*
 * Tests ScriptSlot, a formula compiled over X, Y and T, and SCForm, a host with its own engine, a
 * table of slots, a solver error flag and an evaluation error flag. A failing slot run answers
 * kScriptErrorSentinel from RunThis and 0 from RunThis1, and SCForm's RunScript turns a failure
 * into 0 with SolverMath().Error set. EvaluateAt and EvaluateConstant run a single formula on the
 * form's engine and report failures through the evaluation flag or a 0 result.
 */
#include "engine/scripthost.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

// Compares bit patterns, so the check holds even if the sentinel is a NaN, for which == is always
// false.
bool IsSentinel(double value) {
    return std::bit_cast<std::uint64_t>(value) == std::bit_cast<std::uint64_t>(kScriptErrorSentinel);
}

TEST(ScriptSlotTest, RunThisAnswersTheFailureValueForAFailedZero) {
    ScriptSlot division("1/X");
    EXPECT_DOUBLE_EQ(division.RunThis(4, 0, 0), 0.25);
    // 1/0 fails, so RunThis answers the sentinel and LastScriptError turns true.
    EXPECT_TRUE(IsSentinel(division.RunThis(0, 0, 0)));
    EXPECT_TRUE(division.LastScriptError());
    EXPECT_DOUBLE_EQ(division.RunThis(2, 0, 0), 0.5) << "a run after a failed one starts clean";
    EXPECT_FALSE(division.LastScriptError());
    EXPECT_EQ(division.RunThis1(0, 0, 0), 0) << "RunThis1 gives 0 for a failure";

    ScriptSlot zero("0");
    // A formula that really yields 0 is no failure; LastScriptError tells it apart from RunThis1's
    // 0.
    EXPECT_EQ(zero.RunThis(1, 2, 3), 0);
    EXPECT_FALSE(zero.LastScriptError());

    ScriptSlot params("X+10*Y+100*T");
    // The arguments are X, Y and T in that order: 1 + 10*2 + 100*3 = 321.
    EXPECT_EQ(params.RunThis(1, 2, 3), 321);
    EXPECT_EQ(params.RunThis1(1, 2, 3), 321);
    EXPECT_EQ(params.Tag(), "X+10*Y+100*T");

    ScriptSlot comparison("x<1");
    // Lower-case x reaches the X argument, and True reads as -1.
    EXPECT_EQ(comparison.RunThis(0, 0, 0), -1) << "a comparison reads as -1 or 0";
}

TEST(ScriptSlotTest, SlotsKnowPiAndE) {
    ScriptSlot slot("e^X-2");
    // e^ln 2 - 2 is 0 up to rounding, hence the tolerance rather than an exact match.
    EXPECT_NEAR(slot.RunThis(std::log(2.0), 0, 0), 0, 1e-14);
    ScriptSlot circle("pi*X");
    EXPECT_DOUBLE_EQ(circle.RunThis(2, 0, 0), 6.28318530717958);
}

TEST(ScriptSlotTest, DomainErrorsDoNotFail) {
    ScriptSlot slot("sqrt(X)");
    // sqrt of a negative answers 0 through the Math library and is not a script error.
    EXPECT_EQ(slot.RunThis(-1, 0, 0), 0) << "the math library returns 0 without an error";
    EXPECT_FALSE(slot.LastScriptError());
}

TEST(ScriptSlotTest, TextThatDoesNotCompileLeavesNoFunctions) {
    ScriptSlot slot("1+");
    EXPECT_FALSE(slot.Loaded());
    ScriptError error;
    // A formula that did not compile gives a plain 0 and a non-zero error number, not the
    // sentinel.
    EXPECT_EQ(slot.RunThis(1, 1, 1, &error), 0);
    EXPECT_NE(error.number, 0);
    // An unknown function compiles and fails when it runs.
    ScriptSlot unknown("nosuch(X)");
    EXPECT_TRUE(unknown.Loaded());
    // The unknown function is found only at run time, so that run answers the sentinel.
    EXPECT_TRUE(IsSentinel(unknown.RunThis(1, 1, 1)));
}

TEST(SCFormTest, RunScriptTurnsTheFailureValueIntoTheSolverFlag) {
    SCForm form;
    // Init loads a formula into the numbered slot.
    form.Init("1/X", 0);
    form.Init("X*2", 1);
    form.SolverMath().Error = false;
    // The Error flag is cleared by hand before each call, so each check sees only what that call
    // set.
    EXPECT_EQ(form.RunScript(0, 0, 0, 0), 0);
    EXPECT_TRUE(form.SolverMath().Error);
    form.SolverMath().Error = false;
    EXPECT_EQ(form.RunScript(2, 0, 0, 0), 0.5);
    EXPECT_FALSE(form.SolverMath().Error);

    ScriptSlot zero("0");
    form.Init("0", 2);
    EXPECT_EQ(form.RunScript(5, 0, 0, 2), 0);
    EXPECT_FALSE(form.SolverMath().Error) << "a true 0 is no failure";

    EXPECT_EQ(form.RunScript(3, 0, 0, 1), 6) << "loading slot 0 did not disturb slot 1";
    // A fifth argument of 1 runs RunThis1 first.
    EXPECT_EQ(form.RunScript(3, 0, 0, 1, 1), 6);
    form.Init("1/X", 0);
    // RunThis1 answers 0, so RunThis runs as well, fails, and sets the Error flag.
    EXPECT_EQ(form.RunScript(0, 0, 0, 0, 1), 0) << "RunThis1 gives 0, then RunThis fails";
    EXPECT_TRUE(form.SolverMath().Error);

    ScriptError error;
    EXPECT_EQ(form.RunScript(1, 1, 1, 3, 0, &error), 0) << "slot 3 was never loaded";
    // Slot 3 lies inside the table but is empty; slots 5 and 7 lie outside it, and Init refuses 5.
    EXPECT_EQ(error.number, kTypeMismatch);
    EXPECT_EQ(form.RunScript(1, 1, 1, 7, 0, &error), 0);
    EXPECT_EQ(error.number, kSubscriptOutOfRange);
    EXPECT_EQ(form.Init("x", 5), nullptr);
}

TEST(SCFormTest, HeldSlotOutlivesReloading) {
    SCForm form;
    const auto held = form.Init("X+1", 0);
    form.Init("X+2", 0);
    // Init hands out a shared pointer, so a slot held from before a reload keeps its own formula
    // while the form runs the new one.
    EXPECT_EQ(held->RunThis(1, 0, 0), 2);
    EXPECT_EQ(form.RunScript(1, 0, 0, 0), 3);
}

struct AtCase {
    const char* formula;
    const char* variable;
    double value;
    double result;
    bool flagged;
};

TEST(SCFormTest, EvaluateAt) {
    SCForm form;
    const std::vector<AtCase> cases = {
        {"x^2", "x", 3, 9, false},
        {"sqrt(x)", "x", -1, 0, true},  // flagged by the math library, no error
        {"1/x", "x", 0, 0, true},       // a script error
        {"sin(theta)", "theta", 0, 0, false},
        {"t*2", "t", 1.5, 3, false},
        {"x<1", "x", 0, -1, false},
        {"pi", "x", 0, 3.14159265358979, false},
        {"e", "x", 0, 2.71828182845905, false},
        {"fix(x)", "x", 2.9999999999999996, 3, false},  // the value goes through its 15-digit text
        {"x-0.1", "x", 0.1 + 1e-17, 0, false},
        {"x", "x", -0.0, 0, false},
        {"1+", "x", 1, 0, true},
        {"x", "x+1", 1, 0, true},  // "x+1=1" is no statement
        {"X", "x", 1e300, 1e300, false},
        {"x", "x", 1.7976931348623157e308, 0, true},  // its text reads back past the largest double
    };
    for (const AtCase& c : cases) {
        // Set to the opposite of the expected flag, so a stale value cannot pass the check.
        form.EvalErrorFlag() = !c.flagged;
        // The value reaches the engine as 15-digit text: 2.9999999999999996 reads as 3 and
        // 0.1+1e-17 as 0.1, and the largest double reads back as 1.79769313486232E+308, which is
        // past the largest double and so is flagged.
        EXPECT_DOUBLE_EQ(form.EvaluateAt(c.formula, c.variable, c.value), c.result) << c.formula;
        EXPECT_EQ(form.EvalErrorFlag(), c.flagged) << c.formula;
    }
    form.EvaluateAt("x", "x", 5);
    // The engine behind SC() keeps the variable after the evaluation.
    EXPECT_EQ(form.SC().GetVariable("x"), Value::Number(5)) << "the variable keeps its value";
    // A negative zero comes back without its sign bit.
    EXPECT_FALSE(std::signbit(form.EvaluateAt("x", "x", -0.0)));
}

TEST(SCFormTest, EvaluateConstant) {
    SCForm form;
    // Failures give 0, as the "1/0", "nonsense(" and "" cases show.
    EXPECT_DOUBLE_EQ(form.EvaluateConstant("2*pi"), 6.28318530717958);
    EXPECT_DOUBLE_EQ(form.EvaluateConstant("2pi"), 6.28318530717958);  // prepared into 2*pi first
    EXPECT_DOUBLE_EQ(form.EvaluateConstant("e"), 2.71828182845905);
    EXPECT_DOUBLE_EQ(form.EvaluateConstant("e^2"), 2.71828182845905 * 2.71828182845905);
    // Only an e of its own is the constant: function names and exponents keep their e.
    EXPECT_DOUBLE_EQ(form.EvaluateConstant("sec(1)"), 1 / std::cos(1.0));
    EXPECT_DOUBLE_EQ(form.EvaluateConstant("exp(1)"), 2.71828182845905);
    EXPECT_DOUBLE_EQ(form.EvaluateConstant("1e2"), 100);
    // A number before a free-standing e multiplies it; an exponent stays the number's.
    EXPECT_DOUBLE_EQ(form.EvaluateConstant("2e"), 2 * 2.71828182845905);
    EXPECT_DOUBLE_EQ(form.EvaluateConstant(".5e"), 0.5 * 2.71828182845905);
    EXPECT_DOUBLE_EQ(form.EvaluateConstant("2 e"), 2 * 2.71828182845905);
    EXPECT_DOUBLE_EQ(form.EvaluateConstant("3e+1"), 30);
    EXPECT_DOUBLE_EQ(form.EvaluateConstant("2e-1"), 0.2);
    EXPECT_DOUBLE_EQ(form.EvaluateConstant("x2e"), 0);
    EXPECT_DOUBLE_EQ(form.EvaluateConstant("-3.5"), -3.5);
    EXPECT_EQ(form.EvaluateConstant("1/0"), 0);
    EXPECT_EQ(form.EvaluateConstant("nonsense("), 0);
    EXPECT_EQ(form.EvaluateConstant(""), 0);
}

// Hosts share nothing: each has its own variables, flag and solver state.
TEST(SCFormTest, HostsAreIndependent) {
    // Two forms built side by side, each with its own engine and flags.
    SCForm first;
    SCForm second;
    ASSERT_TRUE(first.SC().ExecuteStatement("k=2"));
    ASSERT_TRUE(second.SC().ExecuteStatement("k=-3"));
    EXPECT_EQ(first.EvaluateAt("k*x", "x", 4), 8);
    EXPECT_EQ(second.EvaluateAt("k*x", "x", 4), -12);
    first.EvaluateAt("sqrt(x)", "x", -4);
    // The domain error in the first form leaves the second form's flag untouched.
    EXPECT_TRUE(first.EvalErrorFlag());
    EXPECT_FALSE(second.EvalErrorFlag());
    first.SolverMath().Error = true;
    EXPECT_FALSE(second.SolverMath().Error);
}

}  // namespace
}  // namespace engine
