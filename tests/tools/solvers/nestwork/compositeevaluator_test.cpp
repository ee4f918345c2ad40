#include "tools/solvers/nestwork/compositeevaluator.h"

#include <gtest/gtest.h>

namespace nestwork {
namespace {

const Definitions kDesign = {"x", "x+1", "sin(x)", "h(x)/g(x)"};

struct Case {
    const char* expression;
    Definitions definitions;
    const char* shown;
};

TEST(CompositeEvaluatorTest, EvaluatesNestedCallsOfTheUserFunctions) {
    const Case cases[] = {
        {"f(g(2))+h(pi/2)", kDesign, "4"},
        {"f(g(h(0)))", kDesign, "1"},
        {"k(pi/2)", kDesign, "0.38898"},
        {"1/3", kDesign, "0.33333"},
        {"-0.000001", kDesign, "0"},
        {"F(G(2))", kDesign, "3"},
        // k calls h and g, each with its own binding of x.
        {"k(1)", kDesign, "0.42074"},
    };
    CompositeEvaluator evaluator;
    for (const Case& c : cases)
        EXPECT_EQ(evaluator.Evaluate(c.expression, c.definitions), c.shown) << c.expression;
}

TEST(CompositeEvaluatorTest, BindsTheArgumentInsteadOfPastingIt) {
    const Case cases[] = {
        {"f(-3)", {"x^2", "x", "x", "x"}, "9"},
        {"h(1)", {"x", "x", "exp(x)", "x"}, "2.71828"},
        {"f(3)", {"X*2", "x", "x", "x"}, "6"},
        // x is the caller's again after a nested call returns.
        {"f(2)", {"g(x*10)+x", "x", "x", "x"}, "22"},
        // The argument goes in as its 15-digit text would.
        {"f(1/3)*3", {"x", "x", "x", "x"}, "1"},
    };
    CompositeEvaluator evaluator;
    for (const Case& c : cases)
        EXPECT_EQ(evaluator.Evaluate(c.expression, c.definitions), c.shown) << c.expression;
}

// Products may be written without "*", in the expression and in the bodies.
TEST(CompositeEvaluatorTest, ReadsImplicitProducts) {
    const Definitions implicit = {"x^2-6x+9", "2x", "xsin(x)", "sin(2x)"};
    const Case cases[] = {
        {"g(3)", implicit, "6"},         {"f(5)", implicit, "4"},  // 25-30+9
        {"h(pi/2)", implicit, "1.5708"},                           // pi/2*sin(pi/2)
        {"k(pi/4)", implicit, "1"},      {"2g(1)", implicit, "4"},
        {"2pi", implicit, "6.28319"},    {"3(g(1)+1)", implicit, "9"},
    };
    CompositeEvaluator evaluator;
    for (const Case& c : cases)
        EXPECT_EQ(evaluator.Evaluate(c.expression, c.definitions), c.shown) << c.expression;
}

TEST(CompositeEvaluatorTest, FailsForErrorsAnywhereAndForEndlessRecursion) {
    const Case cases[] = {
        {"sqrt(-1)", kDesign, kFailText},
        {"k(-1)", kDesign, kFailText},
        {"f(1)", {"g(x)", "f(x)", "x", "x"}, kFailText},
        {"f(1)", {"f(x)+1", "x", "x", "x"}, kFailText},
        {"f(1)", {"\"text\"", "x", "x", "x"}, kFailText},
        {"f(1)", {"", "x", "x", "x"}, kFailText},
        {"f(1)", {"sqrt(-x)", "x", "x", "x"}, kFailText},
        {"f(", kDesign, kFailText},
        // A name nothing computes or gives a value to is named: in the expression, x is one.
        {"q(1)", kDesign, "Fail! unknown function \"q\""},
        {"f(2)", {"a*x", "x", "x", "x"}, "Fail! unknown name \"a\" in f"},
        {"f(x)+g(f(2))", kDesign, "Fail! unknown name \"x\""},
        {"g(2)", {"x", "h(x)", "floor(x)", "w"}, "Fail! unknown function \"floor\" in h"},
    };
    CompositeEvaluator evaluator;
    for (const Case& c : cases)
        EXPECT_EQ(evaluator.Evaluate(c.expression, c.definitions), c.shown) << c.expression;
    EXPECT_EQ(evaluator.Evaluate("f(g(2))+h(pi/2)", kDesign), "4") << "the engine works on after failures";
    // A body no call reaches may hold anything.
    EXPECT_EQ(evaluator.Evaluate("f(2)", {"3x", "a", "floor(x)", "x"}), "6");
}

}  // namespace
}  // namespace nestwork
