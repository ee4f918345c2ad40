/*
 * Tests the splitting of an equation at its first semicolon into a formula and a domain condition,
 * and what is built from that condition. The tests cover how the condition is classified, how it
 * narrows a sampling range, what suffix it gives a derivative curve, and how it is evaluated on a
 * script host. Bounds are turned into numbers through the `Constant` callback. The evaluation
 * tests check both the variables the host leaves set and the results.
 */
#include "plot/curves/domaincondition.h"

#include "engine/scripthost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

namespace {

using Kind = plot::DomainCondition::Kind;

// Evaluator handed to `SeparateDomainCondition` for bound texts such as "pi"; each call builds its
// own host.
double Constant(std::string_view text) {
    engine::SCForm host;
    return host.EvaluateConstant(text);
}

// `tested` always comes out with strict comparisons, lower bound first, while the flags keep
// inclusiveness. So "3>=x>-1" becomes "-1<x and x<3" with `upperInclusive` true. Kind follows the
// operator as written ("1<x" is Less). "theta" is tested as x, and bounds that are not constants
// (x^2, or a condition on y) leave `constantRange` false.
TEST(DomainCondition, ConditionsAreReadAsTheirKind) {
    struct Case {
        std::string equation;
        std::string formula;
        Kind kind;
        std::string tested;
        bool lowerInclusive;
        bool upperInclusive;
        bool constant;
        std::optional<double> lo;
        std::optional<double> hi;
    };
    const Case cases[] = {
        {"x^2;-2<x<=3", "x^2", Kind::Chain, "-2<x and x<3", false, true, true, -2.0, 3.0},
        {"x^2;-2<=x<3", "x^2", Kind::Chain, "-2<x and x<3", true, false, true, -2.0, 3.0},
        {"x^2;-2=<x=<3", "x^2", Kind::Chain, "-2<x and x<3", true, true, true, -2.0, 3.0},
        {"x;3>x>-1", "x", Kind::Chain, "-1<x and x<3", false, false, true, -1.0, 3.0},
        {"x;3>x>=-1", "x", Kind::Chain, "-1<x and x<3", true, false, true, -1.0, 3.0},
        {"x;3>=x>-1", "x", Kind::Chain, "-1<x and x<3", false, true, true, -1.0, 3.0},
        {"x;x>=1", "x", Kind::Greater, "x>1", true, true, true, 1.0, std::nullopt},
        {"x;1<x", "x", Kind::Less, "1<x", false, false, true, 1.0, std::nullopt},
        {"x;x<2", "x", Kind::Less, "x<2", false, false, true, std::nullopt, 2.0},
        {"x;2>x", "x", Kind::Greater, "2>x", false, false, true, std::nullopt, 2.0},
        {"x;x=>1", "x", Kind::Greater, "x>1", true, true, true, 1.0, std::nullopt},
        {"2;0<theta<pi", "2", Kind::Chain, "0<x and x<pi", false, false, true, 0.0, std::numbers::pi},
        {"x;x<x^2", "x", Kind::Less, "x<x^2", false, false, false, std::nullopt, std::nullopt},
        {"x;y<1", "x", Kind::Less, "y<1", false, false, false, std::nullopt, std::nullopt},
        {"x;x<>1", "x", Kind::Other, "x<>1", false, false, false, std::nullopt, std::nullopt},
        {"x;x>-5;x<5", "x", Kind::Several, "1=1 and x>-5 and x<5", false, false, false, std::nullopt,
         std::nullopt},
        {"x;1<x<3;5>x>4", "x", Kind::Several, "1=1 and 1<x and x<3 and 4<x and x<5", false, false, false,
         std::nullopt, std::nullopt},
        {"x;x>-5;junk", "x", Kind::Several, "1=1 and x>-5", false, false, false, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const plot::SeparatedEquation s = plot::SeparateDomainCondition(c.equation, false, Constant);
        EXPECT_EQ(s.formula, c.formula) << c.equation;
        ASSERT_TRUE(s.condition) << c.equation;
        const plot::DomainCondition& d = *s.condition;
        EXPECT_EQ(d.kind, c.kind) << c.equation;
        EXPECT_EQ(d.tested, c.tested) << c.equation;
        // Several conditions are joined after "1=1", and unreadable parts such as "junk" are
        // dropped. Only their kind and text are compared.
        if (c.kind == Kind::Several) continue;
        EXPECT_EQ(d.lowerInclusive, c.lowerInclusive) << c.equation;
        EXPECT_EQ(d.upperInclusive, c.upperInclusive) << c.equation;
        EXPECT_EQ(d.constantRange, c.constant) << c.equation;
        EXPECT_EQ(d.lo.has_value(), c.lo.has_value()) << c.equation;
        EXPECT_EQ(d.hi.has_value(), c.hi.has_value()) << c.equation;
        // A tolerance is used because pi is obtained by evaluating text rather than written as a
        // literal.
        if (d.lo && c.lo) {
            EXPECT_NEAR(*d.lo, *c.lo, 1e-12) << c.equation;
        }
        if (d.hi && c.hi) {
            EXPECT_NEAR(*d.hi, *c.hi, 1e-12) << c.equation;
        }
    }
}

// Without a semicolon the whole text is the formula and no condition exists.
TEST(DomainCondition, NoSemicolonNoCondition) {
    const plot::SeparatedEquation s = plot::SeparateDomainCondition("x^2", false, Constant);
    EXPECT_EQ(s.formula, "x^2");
    EXPECT_FALSE(s.condition);
}

// The `true` argument marks a curve of y, where the x range cannot bound the sampled variable.
TEST(DomainCondition, CurvesOfYNeverHaveAConstantRange) {
    const plot::SeparatedEquation s = plot::SeparateDomainCondition("y^2;-1<x<1", true, Constant);
    ASSERT_TRUE(s.condition);
    EXPECT_FALSE(s.condition->constantRange);
    EXPECT_EQ(s.condition->tested, "-1<x and x<1");
}

// The suffix keeps the written direction but drops the "=" of inclusive ends, so "-2<x=<3" gives
// ";-2<x<3". Several conditions give an empty suffix.
TEST(DomainCondition, DerivativeGetsTheRangeWithoutItsBounds) {
    EXPECT_EQ(plot::SeparateDomainCondition("x;3>x>-1", false, Constant).condition->DerivativeSuffix(),
              ";3>x>-1");
    EXPECT_EQ(plot::SeparateDomainCondition("x;-2<x=<3", false, Constant).condition->DerivativeSuffix(),
              ";-2<x<3");
    EXPECT_EQ(plot::SeparateDomainCondition("x;x>1;x<2", false, Constant).condition->DerivativeSuffix(), "");
}

// Each call starts from -10..10. An explicit curve's range is only ever shrunk to its intersection
// with the condition, so -20..30 leaves -10..10 and a one-sided bound moves one end. Non-constant
// bounds change nothing.
TEST(DomainCondition, NarrowingToTheRange) {
    const auto narrowed = [](const std::string& equation, bool polar) {
        std::pair<double, double> range{-10, 10};
        plot::NarrowToDomain(*plot::SeparateDomainCondition(equation, false, Constant).condition, polar,
                             range.first, range.second);
        return range;
    };
    EXPECT_EQ(narrowed("x^2;-2<x<=3", false), (std::pair{-2.0, 3.0}));
    EXPECT_EQ(narrowed("x^2;-20<x<30", false), (std::pair{-10.0, 10.0}));
    EXPECT_EQ(narrowed("x;x>=1", false), (std::pair{1.0, 10.0}));
    EXPECT_EQ(narrowed("x;2>x", false), (std::pair{-10.0, 2.0}));
    EXPECT_EQ(narrowed("x;x<x^2", false), (std::pair{-10.0, 10.0}));
    // a polar curve runs over exactly its range of theta, also beyond the view's x range
    const auto polar = narrowed("2;-3/2*pi<x<3/2*pi", true);
    EXPECT_NEAR(polar.first, -1.5 * std::numbers::pi, 1e-12);
    EXPECT_NEAR(polar.second, 1.5 * std::numbers::pi, 1e-12);
    EXPECT_EQ(narrowed("2;0<theta<1", true), (std::pair{0.0, 1.0}));
}

// `DomainHolds` sets x to its last argument and evaluates the formula before testing the
// condition.
TEST(DomainCondition, TheDomainStatementRunsOneAssignmentOnly) {
    engine::SCForm host;
    engine::ScriptEngine& sc = host.SC();
    const plot::DomainCondition condition =
        *plot::SeparateDomainCondition("x;x<3", false, Constant).condition;
    // a formula from a file that tries to run a second statement: nothing of it runs
    EXPECT_TRUE(plot::DomainHolds(host, condition, "1:x=5", zSolvedFor::SolvedForY, 1.0));
    // x still reads 1 after the call, so the ":x=5" part never ran.
    EXPECT_EQ(sc.GetVariable("x").ToDouble(), 1.0);
    EXPECT_FALSE(plot::DomainHolds(host, condition, "1:x=5", zSolvedFor::SolvedForY, 4.0));
    // y takes the formula's value; for x = f(y) the roles change
    const plot::DomainCondition onY = *plot::SeparateDomainCondition("x;y>2", false, Constant).condition;
    // Here y is the formula's value: 2*1.5 = 3 > 2 holds, and 2*0.5 = 1 does not.
    EXPECT_TRUE(plot::DomainHolds(host, onY, "x*2", zSolvedFor::SolvedForY, 1.5));
    EXPECT_FALSE(plot::DomainHolds(host, onY, "x*2", zSolvedFor::SolvedForY, 0.5));
    const plot::DomainCondition onX = *plot::SeparateDomainCondition("y;x>2", true, Constant).condition;
    // For SolvedForX, x takes the formula's value, 1.5*2 = 3, which satisfies x>2.
    EXPECT_TRUE(plot::DomainHolds(host, onX, "y*2", zSolvedFor::SolvedForX, 1.5));
    // a condition that cannot be evaluated does not hold
    const plot::DomainCondition broken = *plot::SeparateDomainCondition("x;x<)", false, Constant).condition;
    // "x<)" cannot be evaluated, and such a condition reports false rather than passing.
    EXPECT_FALSE(plot::DomainHolds(host, broken, "x", zSolvedFor::SolvedForY, 1.0));
}

}  // namespace
