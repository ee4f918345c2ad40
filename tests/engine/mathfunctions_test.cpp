/*
 * Checks the Math library's numeric members and how they reach scripts. Direct calls are compared
 * with an expected value within a relative tolerance, together with whether the evaluation-error
 * flag went up; that flag is passed in as a pointer at construction. A MathFunctions built without
 * that pointer still answers. Members are also reached through a ScriptEngine by bare names in any
 * case, and through SCForm hosts. The Program member set lacks nroot, nlog and loga, and a host's
 * member set and extra members also reach its solver slots. Logarithm members return an empty
 * Value on failure, which arithmetic reads as 0.
 */
#include "engine/mathfunctions.h"
#include "engine/scripthost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scriptengine.h"

namespace engine {
namespace {

// Half of the library's 15-digit pi 3.14159265358979. asin(1), acos(0) and acot(0) are expected to
// return exactly this value.
constexpr double kHalfPi = 1.570796326794895;

// call is only a label for failure messages; member runs the call on a fresh instance; flagged
// tells whether the flag must be up afterwards.
struct MemberCase {
    const char* call;
    std::function<double(MathFunctions&)> member;
    double value;
    bool flagged;
};

// Each member's value and domain edges: the result and whether the evaluation-error flag went up.
TEST(MathFunctionsTest, MembersFollowTheirDomainRules) {
    using M = MathFunctions;
    // Domain failures answer 0 with the flag up, except fact, which answers the bounded 170! when
    // it flags. A negative fact argument gives a negative result (-3.5 gives -24). sinh(1000)
    // answers 0 because exp flags and returns 0 for both terms, while tanh(1000) still answers 1
    // without a flag. An even or rounded-to-even degree of a negative xroot flags, while an odd
    // one gives the real root (-8 and 3 give -2).
    const std::vector<MemberCase> cases = {
        {"sqrt(4)", [](M& m) { return m.sqrt(4); }, 2, false},
        {"sqrt(0)", [](M& m) { return m.sqrt(0); }, 0, false},
        {"sqrt(-4)", [](M& m) { return m.sqrt(-4); }, 0, true},
        {"Deg(180)", [](M& m) { return m.Deg(180); }, 3.14159265358979, false},
        {"exp(1)", [](M& m) { return m.exp(1); }, 2.71828182845905, false},
        {"exp(1000)", [](M& m) { return m.exp(1000); }, 0, true},
        {"asin(1)", [](M& m) { return m.asin(1); }, kHalfPi, false},
        {"asin(-1)", [](M& m) { return m.asin(-1); }, -kHalfPi, false},
        {"asin(0.5)", [](M& m) { return m.asin(0.5); }, std::asin(0.5), false},
        {"asin(1.0000001)", [](M& m) { return m.asin(1.0000001); }, 0, true},
        {"acos(-1)", [](M& m) { return m.acos(-1); }, 3.14159265358979, false},
        {"acos(0)", [](M& m) { return m.acos(0); }, kHalfPi, false},
        {"acos(1)", [](M& m) { return m.acos(1); }, 0, false},
        {"acos(-0.5)", [](M& m) { return m.acos(-0.5); }, std::acos(-0.5), false},
        {"acos(2)", [](M& m) { return m.acos(2); }, 0, true},
        {"fact(5)", [](M& m) { return m.fact(5); }, 120, false},
        {"fact(-3.5)", [](M& m) { return m.fact(-3.5); }, -24, false},
        {"fact(0.7)", [](M& m) { return m.fact(0.7); }, 1, false},
        {"fact(0)", [](M& m) { return m.fact(0); }, 1, false},
        {"fact(170)", [](M& m) { return m.fact(170); }, 7.257415615307994e306, false},
        {"fact(171)", [](M& m) { return m.fact(171); }, 7.257415615307994e306, true},
        {"fact(1e300)", [](M& m) { return m.fact(1e300); }, 7.257415615307994e306, true},  // bounded
        {"ln(1)", [](M& m) { return m.ln(1); }, 0, false},
        {"ln(0)", [](M& m) { return m.ln(0); }, 0, true},
        {"ln(-1)", [](M& m) { return m.ln(-1); }, 0, true},
        {"atan(1)", [](M& m) { return m.atan(1); }, std::atan(1.0), false},
        {"csc(0)", [](M& m) { return m.csc(0); }, 0, true},
        {"csc(1)", [](M& m) { return m.csc(1); }, 1 / std::sin(1.0), false},
        {"cosec(0)", [](M& m) { return m.cosec(0); }, 0, true},
        {"sec(0)", [](M& m) { return m.sec(0); }, 1, false},
        {"sec(1)", [](M& m) { return m.sec(1); }, 1 / std::cos(1.0), false},
        {"cot(0)", [](M& m) { return m.cot(0); }, 0, true},
        {"cot(1)", [](M& m) { return m.cot(1); }, std::cos(1.0) / std::sin(1.0), false},
        {"sinh(1000)", [](M& m) { return m.sinh(1000); }, 0, true},  // exp flags, sinh gives (0-0)/2
        {"sinh(1)", [](M& m) { return m.sinh(1); }, std::sinh(1.0), false},
        {"cosh(0)", [](M& m) { return m.cosh(0); }, 1, false},
        {"cosh(1000)", [](M& m) { return m.cosh(1000); }, 0, true},
        {"tanh(1)", [](M& m) { return m.tanh(1); }, std::tanh(1.0), false},
        {"tanh(1000)", [](M& m) { return m.tanh(1000); }, 1, false},
        {"tan(1)", [](M& m) { return m.tan(1); }, std::tan(1.0), false},
        {"coth(0)", [](M& m) { return m.coth(0); }, 0, true},
        {"coth(1)", [](M& m) { return m.coth(1); }, 1 / std::tanh(1.0), false},
        {"csch(0)", [](M& m) { return m.csch(0); }, 0, true},
        {"cosech(1)", [](M& m) { return m.cosech(1); }, 1 / std::sinh(1.0), false},
        {"sech(0)", [](M& m) { return m.sech(0); }, 1, false},
        {"acsc(0)", [](M& m) { return m.acsc(0); }, 0, true},
        {"acsc(2)", [](M& m) { return m.acsc(2); }, std::asin(0.5), false},
        {"acsc(0.5)", [](M& m) { return m.acsc(0.5); }, 0, true},
        {"acosec(1)", [](M& m) { return m.acosec(1); }, kHalfPi, false},
        {"asec(0)", [](M& m) { return m.asec(0); }, 0, true},
        {"asec(2)", [](M& m) { return m.asec(2); }, std::acos(0.5), false},
        {"acot(0)", [](M& m) { return m.acot(0); }, kHalfPi, false},
        {"asinh(1)", [](M& m) { return m.asinh(1); }, std::asinh(1.0), false},
        {"asinh(-1e10)", [](M& m) { return m.asinh(-1e10); }, std::asinh(-1e10), false},
        {"asinh(-1e200)", [](M& m) { return m.asinh(-1e200); }, std::asinh(-1e200), false},
        {"acosh(1)", [](M& m) { return m.acosh(1); }, 0, false},
        {"acosh(2)", [](M& m) { return m.acosh(2); }, std::acosh(2.0), false},
        {"acosh(0.5)", [](M& m) { return m.acosh(0.5); }, 0, true},
        {"acosh(-2)", [](M& m) { return m.acosh(-2); }, 0, true},  // outside the domain flags too
        {"atanh(0.5)", [](M& m) { return m.atanh(0.5); }, std::atanh(0.5), false},
        {"atanh(1)", [](M& m) { return m.atanh(1); }, 0, true},
        {"atanh(3)", [](M& m) { return m.atanh(3); }, 0, true},  // outside the domain flags too
        {"atanh(-1)", [](M& m) { return m.atanh(-1); }, 0, true},
        {"acsch(0)", [](M& m) { return m.acsch(0); }, 0, true},
        {"acsch(1)", [](M& m) { return m.acsch(1); }, std::asinh(1.0), false},
        {"acsch(-1)", [](M& m) { return m.acsch(-1); }, std::asinh(-1.0), false},
        {"acosech(2)", [](M& m) { return m.acosech(2); }, std::asinh(0.5), false},
        {"asech(0.5)", [](M& m) { return m.asech(0.5); }, std::acosh(2.0), false},
        {"asech(0)", [](M& m) { return m.asech(0); }, 0, true},
        {"asech(2)", [](M& m) { return m.asech(2); }, 0, true},
        {"asech(-0.5)", [](M& m) { return m.asech(-0.5); }, 0, true},
        {"acoth(2)", [](M& m) { return m.acoth(2); }, std::atanh(0.5), false},
        {"acoth(1)", [](M& m) { return m.acoth(1); }, 0, true},
        {"acoth(0.5)", [](M& m) { return m.acoth(0.5); }, 0, true},
        {"xroot(27,3)", [](M& m) { return m.xroot(27, 3); }, 3, false},
        {"xroot(-8,3)", [](M& m) { return m.xroot(-8, 3); }, -2, false},
        {"xroot(-8,2)", [](M& m) { return m.xroot(-8, 2); }, 0, true},
        {"xroot(0,2)", [](M& m) { return m.xroot(0, 2); }, 0, false},
        {"xroot(0,3)", [](M& m) { return m.xroot(0, 3); }, -0.0, false},
        {"xroot(-8,2.5)", [](M& m) { return m.xroot(-8, 2.5); }, 0, true},  // 2.5 rounds to 2
        {"xroot(-32,4.5)", [](M& m) { return m.xroot(-32, 4.5); }, 0, true},
        {"xroot(-8,3.4)", [](M& m) { return m.xroot(-8, 3.4); }, -std::pow(8, 1 / 3.4), false},
        {"xroot(8,0)", [](M& m) { return m.xroot(8, 0); }, 0, true},
        {"xroot(0,-3)", [](M& m) { return m.xroot(0, -3); }, 0, true},
        {"xroot(-8,1e20)", [](M& m) { return m.xroot(-8, 1e20); }, 0, true},
        {"nroot(16,4)", [](M& m) { return m.nroot(16, 4); }, 2, false},
        {"xroot(1e300,0.1)", [](M& m) { return m.xroot(1e300, 0.1); }, 0, true},
    };
    // Each case gets its own flag and instance, so a flag raised by one case cannot make the next
    // one look flagged.
    for (const MemberCase& c : cases) {
        bool flag = false;
        MathFunctions math(&flag);
        // The library's pi and e have 15 digits, so values differ from the C library's in the last places.
        EXPECT_NEAR(c.member(math), c.value, 1e-13 * std::max(1.0, std::fabs(c.value))) << c.call;
        // The flag must match exactly: a missing flag on a domain edge fails the case as surely as
        // a spurious one.
        EXPECT_EQ(flag, c.flagged) << c.call;
        // Error is kept apart from the flag: direct member calls leave it false, while a failed
        // slot run sets it on SolverMath.
        EXPECT_FALSE(math.Error) << c.call << ": no member touches Error";
    }
}

// The hyperbolic functions keep their answer at both ends of their range: near 0, where a difference of
// two exponentials cancels, and far out, where one of them overflows while the answer still fits.
TEST(MathFunctionsTest, HyperbolicFunctionsAreAccurateAtTheEnds) {
    // No flag pointer is given here; the flag side is checked separately with its own instance
    // further down.
    MathFunctions math;
    struct Case {
        const char* call;
        double value;
        double expected;
    };
    // Each value is computed when the table is built. The expected values come from the C library
    // or from the limits: sinh(x)/x tends to 1 near 0, and sech and csch tend to zero far out,
    // keeping their signs.
    const Case cases[] = {
        {"sinh(1e-20)", math.sinh(1e-20), 1e-20},
        {"tanh(1e-20)", math.tanh(1e-20), 1e-20},
        {"sinh(1e-12)/1e-12", math.sinh(1e-12) / 1e-12, 1},
        {"tanh(-1000)", math.tanh(-1000), -1},
        {"coth(1000)", math.coth(1000), 1},
        {"sinh(710)", math.sinh(710), std::sinh(710.0)},
        {"cosh(-710)", math.cosh(-710), std::cosh(710.0)},
        {"sech(800)", math.sech(800), 0},
        {"csch(-800)", math.csch(-800), -0.0},
        {"asinh(-1e7)", math.asinh(-1e7), std::asinh(-1e7)},
        {"asinh(-1e8)", math.asinh(-1e8), std::asinh(-1e8)},
        {"asinh(1e-17)/1e-17", math.asinh(1e-17) / 1e-17, 1},
        {"atanh(1e-17)/1e-17", math.atanh(1e-17) / 1e-17, 1},
        {"acsch(-1e-8)", math.acsch(-1e-8), std::asinh(-1e8)},
        {"acsch(1e17)*1e17", math.acsch(1e17) * 1e17, 1},
        {"acoth(1e17)*1e17", math.acoth(1e17) * 1e17, 1},
        {"asech(1e-300)", math.asech(1e-300), std::acosh(1e300)},
    };
    bool flag = false;
    // Reruns inputs whose answers fit a double, to show the accuracy above comes without raising
    // the flag.
    MathFunctions flagged(&flag);
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.value, c.expected) << c.call;
    }
    for (const double x : {1e-20, -1000.0, 710.0, -1e8, 1e-17}) {
        // Beyond |710| sinh and cosh no longer fit a double and do flag, as cosh(1000) shows in
        // the domain test, so they are left out there.
        if (std::fabs(x) <= 710) {
            flagged.sinh(x);
            flagged.cosh(x);
        }
        flagged.tanh(x);
        flagged.asinh(x);
        flagged.acsch(x);
    }
    EXPECT_FALSE(flag) << "no flag while the answer fits";
    // Compared against a fixed literal as well, so a C library that drifted would still be caught.
    EXPECT_NEAR(math.asinh(-1e7), -16.811242831518264, 1e-12);
}

TEST(MathFunctionsTest, ExactConstants) {
    MathFunctions math;
    // Exact equality holds because the members return the library's own literals, not the double
    // nearest to pi or e.
    EXPECT_EQ(math.asin(1), 1.570796326794895);
    EXPECT_EQ(math.acos(0), 1.570796326794895);
    EXPECT_EQ(math.acos(-1), 3.14159265358979);
    EXPECT_EQ(math.exp(1), 2.71828182845905);
    EXPECT_EQ(math.acot(0), 1.570796326794895);
}

// exp raises the library's e (15 digits) to x; it must agree with the power itself.
TEST(MathFunctionsTest, ExpIsThePowerOfTheLibrarysE) {
    MathFunctions math;
    // Steps of 0.37 from -700 to 700 give about 3,800 points spread over nearly the whole range a
    // double can hold.
    for (double x = -700; x <= 700; x += 0.37) {
        const double power = std::pow(2.71828182845905, x);
        // A relative tolerance of 4.5e-16 is about two units in the last place of a double.
        EXPECT_NEAR(math.exp(x), power, 4.5e-16 * power) << x;
    }
    // The library's e exceeds the true e by about 5e-15, a relative error near 1.75e-15. At x =
    // 700 this grows to about 1.2e-12, so the two results must differ.
    EXPECT_NE(math.exp(700), std::exp(700.0)) << "not the C library's e";
}

TEST(MathFunctionsTest, LogarithmsAnswerEmptyOnFailure) {
    bool flag = false;
    MathFunctions math(&flag);
    // 8 = 2^3, so xlog(8,2) is exactly 3; nlog(100,10) and loga(1000) give 2 and 3 in base 10.
    EXPECT_EQ(math.xlog(8, 2), Value::Number(3));
    EXPECT_FALSE(flag);
    EXPECT_DOUBLE_EQ(math.nlog(100, 10).Raw(), 2);
    EXPECT_DOUBLE_EQ(math.loga(1000).Raw(), 3);
    EXPECT_FALSE(flag);
    // Base 1 (ln 1 = 0 as a divisor), base 0, a negative base and a non-positive argument each
    // fail and return the empty Value.
    for (const Value& failed : {math.xlog(8, 1), math.xlog(-8, 2), math.xlog(8, 0), math.xlog(8, -2),
                                math.loga(0), math.loga(-1)}) {
        EXPECT_EQ(failed, Value());
    }
    // The flag was still false after the good calls, so only the failures above can have raised
    // it.
    EXPECT_TRUE(flag);
}

TEST(MathFunctionsTest, RandomNumbersAreSinglePrecisionInUnitRange) {
    MathFunctions math;
    // Seeding makes the sequence repeatable, which the reseed below relies on.
    math.SeedRandom(7);
    const double first = math.RandomNumber();
    for (int i = 0; i < 1000; ++i) {
        const double r = math.RandomNumber();
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
        // A value that survives a round trip through float unchanged has only single-precision
        // digits.
        EXPECT_EQ(r, static_cast<double>(static_cast<float>(r)));
    }
    // The same seed must restart the same sequence, so the first draw repeats.
    math.SeedRandom(7);
    EXPECT_EQ(math.RandomNumber(), first);
}

TEST(MathFunctionsTest, MembersAnswerByBareNameInAnyCase) {
    bool flag = false;
    ScriptEngine engine;
    // With the object added this way, its members answer to bare names without a Math. prefix.
    engine.AddObject("Math", std::make_shared<MathFunctions>(&flag), true);
    Value out;
    // 0 + 0 + 2 + 3 + 2 + 0 = 7, with each name spelled in a different case.
    ASSERT_TRUE(engine.Eval("ASINH(0)+Acosh(1)+nroot(8,3)+nlog(8,2)+loga(100)+deg(0)", out));
    EXPECT_DOUBLE_EQ(out.Raw(), 7);
    EXPECT_FALSE(flag);
    // A member taking no arguments can be called without brackets and yields a Boolean in a
    // comparison.
    ASSERT_TRUE(engine.Eval("randomnumber<1", out));
    EXPECT_EQ(out, Value::Boolean(true));
    // loga(0) fails and returns the empty Value, which the sum reads as 0, so the total is 1, and
    // the flag goes up.
    ASSERT_TRUE(engine.Eval("loga(0)+1", out)) << "Empty counts as 0";
    EXPECT_EQ(out, Value::Number(1));
    EXPECT_TRUE(flag);
}

TEST(MathFunctionsTest, ProgramCopyLacksThreeMembers) {
    const MathFunctions library;
    // The Program set, built with no flag pointer; lookup alone needs no flag.
    const MathFunctions program(nullptr, MathFunctions::MemberSet::Program);
    int libraryCount = 0;
    int programCount = 0;
    for (const char* name :
         {"sqrt",  "Deg",    "exp",   "asin", "acos",  "fact",  "ln",          "atan",  "csc",     "cosec",
          "sec",   "cot",    "sinh",  "cosh", "tanh",  "tan",   "coth",        "csch",  "cosech",  "sech",
          "acsc",  "acosec", "asec",  "acot", "asinh", "acosh", "atanh",       "acsch", "acosech", "asech",
          "acoth", "xroot",  "nroot", "xlog", "nlog",  "loga",  "RandomNumber"}) {
        libraryCount += library.FindMember(name) >= 0;
        programCount += program.FindMember(name) >= 0;
    }
    // 37 names are listed and the library finds every one of them.
    EXPECT_EQ(libraryCount, 37);
    // The Program set finds 34 of them: all but nroot, nlog and loga, which the loop below names
    // one by one.
    EXPECT_EQ(programCount, 34);
    for (const char* name : {"nroot", "nlog", "loga"})
        EXPECT_LT(program.FindMember(name), 0) << name;
    // sqr is no member, and Error, though a field, cannot be found as one.
    EXPECT_LT(library.FindMember("sqr"), 0);
    EXPECT_LT(library.FindMember("Error"), 0);
}

// A program's extra members are rows after the library's: found by name, called with numbers, able to
// fail like any member; the member set of the host reaches its slots too.
TEST(MathFunctionsTest, ExtraMembersAndTheHostsMemberSet) {
    // Each extra member has a name, an arity and a callback that takes numeric arguments, writes
    // the result and returns false with an error on failure.
    std::vector<MathFunctions::ExtraMember> extra = {
        {"f", 1,
         [](std::span<const double> args, Value& result, ScriptError&) {
             result = Value::Number(args[0] * 10);
             return true;
         }},
        {"g", 2,
         [](std::span<const double>, Value&, ScriptError& error) {
             // g always fails with a division-by-zero error, so any call of it must end in 0 with
             // the flag up.
             error = ScriptError::Of(kDivisionByZero);
             return false;
         }},
    };
    // A host on the Program set plus the two extras, which come after the library's rows.
    SCForm host(MathFunctions::MemberSet::Program, extra);
    // At x = 2, F(x) gives 20 (found by name in any case), sqrt(4) gives 2 and lg(100) gives 2, so
    // the sum is 24.
    EXPECT_EQ(host.EvaluateAt("F(x)+sqrt(4)+lg(100)", "x", 2), 24);
    EXPECT_FALSE(host.EvalErrorFlag());
    // Three ways to fail: the extra's own error, a wrong argument count for f, and loga missing
    // from the Program set. Each answers 0 and raises the flag.
    for (const char* failing : {"g(1,2)", "f(1,2)", "loga(100)+1/0"}) {
        EXPECT_EQ(host.EvaluateAt(failing, "x", 0), 0) << failing;
        EXPECT_TRUE(host.EvalErrorFlag()) << failing;
    }
    host.Init("f(X)+nroot(8,3)", 3);
    // The slots' Math uses the host's member set, so a name missing there fails the run: it
    // returns 0 and sets Error on SolverMath.
    EXPECT_EQ(host.RunScript(1, 0, 0, 3), 0) << "the slots have no nroot either";
    EXPECT_TRUE(host.SolverMath().Error);
    host.Init("f(X)+xroot(8,3)", 3);
    // The expected 12 is 10 from f plus 2 from xroot(8,3), which the Program set does have.
    EXPECT_EQ(host.RunScript(1, 0, 0, 3), 12);

    SCForm library;
    // The default library set has all three names: 2 + 2 + 3 = 7.
    EXPECT_EQ(library.EvaluateAt("loga(100)+nroot(8,3)+log10(1000)", "x", 0), 7);
}

TEST(MathFunctionsTest, WithoutFlagReportsNothing) {
    MathFunctions math;
    // Without a flag pointer, domain failures still answer 0; they are simply not reported
    // anywhere.
    EXPECT_EQ(math.sqrt(-1), 0);
    EXPECT_EQ(math.ln(0), 0);
}

}  // namespace
}  // namespace engine
