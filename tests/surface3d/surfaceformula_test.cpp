/*
 * Checks the text preparation that a surface formula goes through and the helpers that keep its
 * numeric settings usable. Each test runs a table of inputs through one function and streams the
 * input on failure, so the failing row is named. Formula texts are rewritten: editor symbols
 * become words, brackets become fix, an implicit equation becomes one difference, and parametric
 * text is split on colons. Bounds, grid sizes and zooms are ordered, widened, clamped or refused.
 */
#include "surface3d/surfaceformula.h"
#include "surface3d/surfaceranges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using surface3d::ImplicitDifference;
using surface3d::ParametricParts;
using surface3d::SurfaceFormulaText;

TEST(SurfaceFormula, SymbolNamesBecomeWordsBeforeTheUsualPreparation) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"2*f..var..symb+q..symb", "2*phi+theta"},
        {"sin(f..symb)", "sin(phi)"},
        {"2q..symb", "2*theta"},
        {"X*Y", "x*y"},
        {"[x]", "fix(x)"},  // the integer part, as in every field
        {"2[y]", "2*fix(y)"},
        {"[x^]+y", "fix(x)+y"},
        {"   ", ""},
    };
    for (const auto& [markup, expected] : cases)
        EXPECT_EQ(SurfaceFormulaText(markup), expected) << markup;
}

// An empty expected text marks an input with no usable equation: more than one equals sign, an
// empty side, or nothing at all.
TEST(SurfaceFormula, ImplicitTextsAreOneSideMinusTheOther) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"x^2+y^2+z^2=1", "x^2+y^2+z^2+(-1)*(1)"},
        {"x^2+y^2", "z+(-1)*(x^2+y^2)"},  // no z: z = text
        {"x+Z", "x+z"},                   // names z: text = 0
        {"x=y=z", ""},
        {"=1", ""},
        {"", ""},
    };
    for (const auto& [markup, expected] : cases)
        EXPECT_EQ(ImplicitDifference(markup), expected) << markup;
}

// Two parts, four parts, an empty part or a text with no colon are all refused.
TEST(SurfaceFormula, ParametricTextsNeedExactlyThreeParts) {
    const auto parts = ParametricParts("u:u*v:cos(v)");
    ASSERT_TRUE(parts);
    EXPECT_EQ((*parts)[0], "u");
    EXPECT_EQ((*parts)[1], "u*v");
    EXPECT_EQ((*parts)[2], "cos(v)");
    for (const char* bad : {"u:v", "u:v:w:1", "u::v", "", "u*v"})
        EXPECT_FALSE(ParametricParts(bad)) << bad;
}

// Reversed bounds are swapped, and equal bounds are widened by one each way, so 1,1 becomes 0..2.
// NaN, infinite bounds and a span as wide as -1e308..1e308 are refused.
TEST(SurfaceRanges, BoundsAreOrderedWidenedOrRefused) {
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        double a, b;
        bool usable;
        double low, high;
    };
    const std::vector<Case> cases = {
        {-2, 3, true, -2, 3},   {3, -2, true, -2, 3},    {1, 1, true, 0, 2},           {kNan, 1, false, 0, 0},
        {0, kInf, false, 0, 0}, {-kInf, 0, false, 0, 0}, {-1e308, 1e308, false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto interval = surface3d::UsableInterval(c.a, c.b);
        ASSERT_EQ(interval.has_value(), c.usable) << c.a << " " << c.b;
        if (!interval) continue;
        EXPECT_EQ(interval->low, c.low);
        EXPECT_EQ(interval->high, c.high);
    }
}

// Grid sizes below 1 act as 1 and those above 6 act as 6. A zoom of zero, NaN or infinity falls
// back to 1, and any other zoom is held to 0.25..3, so -2 gives 0.25 and 7 gives 3.
TEST(SurfaceRanges, GridSizeAndZoomAreKeptInTheirRanges) {
    const std::vector<std::pair<int, int>> grids = {{-5, 50}, {1, 50},  {3, 100},
                                                    {5, 150}, {6, 200}, {99, 200}};
    for (const auto& [grid, samples] : grids)
        EXPECT_EQ(surface3d::SamplesPerSide(grid), samples) << grid;
    const std::vector<std::pair<double, double>> zooms = {
        {0, 1},
        {std::nan(""), 1},
        {std::numeric_limits<double>::infinity(), 1},
        {-2, 0.25},
        {0.1, 0.25},
        {1.5, 1.5},
        {3, 3},
        {7, 3},
    };
    for (const auto& [zoom, drawn] : zooms)
        EXPECT_EQ(surface3d::DrawingZoom(zoom), drawn) << zoom;
}

}  // namespace
