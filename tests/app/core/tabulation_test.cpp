/*
 * Tests the tabulation of a formula over a range. TabulationCount gives how many points a
 * from–to–step range makes. MakeTabulationRequest sorts the formula by the variable it can be
 * tabulated in and reduces it to the expression to evaluate. Tabulate runs that request through a
 * WindowEvaluator into pairs of point texts. The tests check that the count and the points made
 * agree, and what becomes of points that fail.
 */
#include "app/core/tabulation.h"

#include "app/core/parametervalues.h"
#include "app/core/windowevaluator.h"

#include <gtest/gtest.h>

#include <limits>

namespace core {
namespace {

using Kind = TabulationRequest::Kind;

TEST(TabulationCount, RoundsHalvesToEvenAndAddsTheFirstValue) {
    struct Case {
        double from, to, step;
        std::optional<int> count;
        bool valid;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The count is (to − from) / step rounded half to even, plus one. For -4 to 4 by -0.5 that is
    // -16 + 1 = -15, which is invalid. A count of 51 is counted but not valid, while 50 is valid.
    const Case cases[] = {
        {-4, 4, 0.5, 17, true},
        {0, 50, 1, 51, false},
        {0, 49, 1, 50, true},
        {0, 1, 0.1, 11, true},
        {0, 0.3, 0.1, 4, true},
        {4, -4, -0.5, 17, true},
        {-4, 4, -0.5, -15, false},
        {0, 2.5, 1, 3, true},  // 2.5 steps round to 2
        {0, 3.5, 1, 5, true},  // 3.5 steps round to 4
        {1, 1, 1, 1, true},
        {0, 1, 0, std::nullopt, false},
        {0, 1e12, 1e-3, std::nullopt, false},  // beyond 32 bits
        {0, inf, 1, std::nullopt, false},
    };
    // 0.3 / 0.1 is a hair below 3 in doubles, yet it rounds to 3 for four points, the same four
    // that Tabulate makes below.
    for (const Case& c : cases) {
        const auto count = TabulationCount(c.from, c.to, c.step);
        EXPECT_EQ(count, c.count) << c.from << " " << c.to << " " << c.step;
        // A zero step, a count past 32 bits and an infinite end give no count at all, so validity
        // is only asked of a count.
        EXPECT_EQ(count && TabulationCountValid(*count), c.valid) << c.from << " " << c.to << " " << c.step;
    }
}

TEST(TabulationRequest, ClassifiesTheFormulaAndReducesItsExpression) {
    struct Case {
        const char* formula;
        Kind kind;
        const char* expression;
    };
    const Case cases[] = {
        {"y=sin(x)", Kind::ForY, "sin(x)"},
        {"x=y^2", Kind::ForX, "y^2"},
        {"r=2q..symb", Kind::Polar, "2x"},  // theta read as x
        {"r=r+1", Kind::Polar, "r+1"},      // no test of its own variable
        {"y=x*y", Kind::Untabulable, "x*y"},
        {"x=x+1", Kind::Untabulable, "x+1"},
        {"x*y=1", Kind::Untabulable, "x*1"},     // the reduced form drops every "y="  {"sin(x)",
                                                 // Kind::Untabulable, "sin(x)"},
        {"y=asinh(x)", Kind::ForY, "asinh(x)"},  // the y of a function name is no variable
    };
    for (const Case& c : cases) {
        const TabulationRequest request = MakeTabulationRequest(3, c.formula, -4, 4, 0.5);
        EXPECT_EQ(request.kind, c.kind) << c.formula;
        EXPECT_EQ(request.expression, c.expression) << c.formula;
    }
    // The text joins number, expression, variable letter, from, to and step with semicolons, and
    // numbers are written to 15 significant digits, as pi shows.
    EXPECT_EQ(TabulationRequestText(MakeTabulationRequest(3, "y=sin(x)", -4, 4, 0.5)), "3;sin(x);y;-4;4;0.5");
    EXPECT_EQ(TabulationRequestText(MakeTabulationRequest(0, "y=x", 3.14159265358979323846, 1, 1)),
              "0;x;y;3.14159265358979;1;1");
}

class TabulateTest : public ::testing::Test {
  protected:
    PointList Run(const char* formula, double from, double to, double step) {
        return Tabulate(MakeTabulationRequest(0, formula, from, to, step), evaluator);
    }
    ParameterValues parameters;
    WindowEvaluator evaluator{parameters};
};

TEST_F(TabulateTest, MakesExactlyTheCountedPointsInGridOrder) {
    const PointList sines = Run("y=sin(x)", -4, 4, 0.5);
    ASSERT_EQ(sines.points.size(), 17u);
    EXPECT_EQ(sines.points.front(), (PointTexts{"-4", "0.756802495307928"}));
    EXPECT_EQ(sines.points.back().first, "4");
    EXPECT_FALSE(sines.polar);

    // The count shows four points, and the tabulation makes four.
    const PointList tenths = Run("y=x", 0, 0.3, 0.1);
    ASSERT_EQ(tenths.points.size(), 4u);
    // The fourth point reads 0.3, the end of the range, with no extra point beyond it.
    EXPECT_EQ(tenths.points.back(), (PointTexts{"0.3", "0.3"}));
    EXPECT_EQ(Run("y=x", 0, 1, 0.1).points.back().first, "1");

    const PointList falling = Run("y=2x", 4, -4, -0.5);
    ASSERT_EQ(falling.points.size(), 17u);
    EXPECT_EQ(falling.points[1], (PointTexts{"3.5", "7"}));

    // For x= and polar formulas the computed value comes first: x then y, r then the angle.
    EXPECT_EQ(Run("x=y^2", 1, 2, 1).points, (std::vector<PointTexts>{{"1", "1"}, {"4", "2"}}));
    const PointList polar = Run("r=2q..symb", 0, 1, 1);
    EXPECT_TRUE(polar.polar);
    EXPECT_EQ(polar.points, (std::vector<PointTexts>{{"0", "0"}, {"2", "1"}}));
}

TEST_F(TabulateTest, FailedPointsGetNoRowButTheFirstStaysEmpty) {
    EXPECT_EQ(Run("y=1/x", -1, 1, 1).points, (std::vector<PointTexts>{{"-1", "-1"}, {"1", "1"}}));
    // From -1, the failure at 0 just drops out; from 0, it is the first point and leaves an empty
    // row.
    EXPECT_EQ(Run("y=1/x", 0, 2, 1).points, (std::vector<PointTexts>{{"", ""}, {"1", "1"}, {"2", "0.5"}}));
    // Untabulable formulas give no points at all.
    EXPECT_TRUE(Run("y=x*y", 0, 2, 1).points.empty());
    EXPECT_TRUE(Run("x*y=1", 0, 2, 1).points.empty());
    // Never more than the editor holds, whatever the request says.
    EXPECT_EQ(Run("y=x", 0, 100, 1).points.size(), 50u);
}

}  // namespace
}  // namespace core
