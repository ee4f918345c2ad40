#include "plot/plot.h"
#include "tests/support/curvepixels.h"
#include "tests/support/plotchildren.h"

#include <QProgressBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kRed = 255;      // OLE colours
constexpr double kGreen = 65280;  // 0x00FF00
constexpr double kBlack = 0;

struct EquationTest : testing::Test {
    Plot plot;
    int progress = 0;
    int finished = 0;
    EquationTest() {
        ShowCurvesOnly(plot);
        plot.setPlotThickness(3);
        QObject::connect(&plot, &Plot::PlottingProgress, [this](double) { ++progress; });
        QObject::connect(&plot, &Plot::FinishPloting, [this] { ++finished; });
    }
    QImage Draw(const QString& equation, zSolvedFor kind = zSolvedFor::SolvedForY, double color = kRed) {
        plot.ClearEquations(true);
        progress = finished = 0;
        plot.AddEquation(1, equation, color, false, kind);
        EXPECT_TRUE(plot.RePlot());
        return plot.Picture();
    }
    // Whether every pixel row from `top` to `bottom` has a red pixel between the columns.
    bool RowsCovered(const QImage& image, int left, int right, int top, int bottom) {
        for (int row = top; row <= bottom; ++row) {
            if (!AnyIn(image, QRect(left, row, right - left + 1, 1), IsRed)) return false;
        }
        return true;
    }
};

TEST_F(EquationTest, EventsPerSampleAndPerCurve) {
    Draw("y=x");
    // 20 units in steps of 2 pixels (Quality 98) on 512 pixels: 257 samples.
    EXPECT_EQ(progress, 257);
    EXPECT_EQ(finished, 1);
    plot.setQuality(90);  // 6 pixels
    Draw("y=x");
    EXPECT_EQ(progress, 86);
    plot.AddEquation(1, "y=x^2", kRed, false, zSolvedFor::SolvedForY, true);
    progress = finished = 0;
    plot.RePlot();
    EXPECT_EQ(finished, 2);  // the curve and its derivative
    EXPECT_EQ(progress, 2 * 86);
}

TEST_F(EquationTest, FailingFormulaStillReportsProgressAndFinish) {
    const QImage image = Draw("y=sqrt(-1-x^2)");
    EXPECT_EQ(progress, 257);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(AnyIn(image, image.rect(), IsRed));
    Draw("y=)(");
    EXPECT_EQ(finished, 1);
}

TEST_F(EquationTest, QualityOutsideItsRangeStillEnds) {
    for (int quality : {102, 150, 0, -7}) {
        plot.setQuality(static_cast<std::int16_t>(quality));
        const QImage image = Draw("y=x");
        EXPECT_EQ(finished, 1) << quality;
        EXPECT_GT(progress, 0) << quality;
        EXPECT_TRUE(AnyIn(image, Around(Column(2), Row(2)), IsRed)) << quality;
    }
}

TEST_F(EquationTest, RangeWithoutWidthIsRefusedBeforeAnyCurve) {
    // no grid, no axes: nothing else would notice the range
    for (zSolvedFor kind : {zSolvedFor::SolvedForY, zSolvedFor::SolvedForX, zSolvedFor::SolvedPolar,
                            zSolvedFor::SolvedImplicit}) {
        Plot fresh;
        ShowCurvesOnly(fresh);
        fresh.SetRange(1, 1, 1, 1);
        fresh.AddEquation(1, "x^2+y^2=4", kRed, true, kind, true);
        int finishes = 0;
        QObject::connect(&fresh, &Plot::FinishPloting, [&] { ++finishes; });
        QString description;
        EXPECT_FALSE(fresh.RePlot(&description));
        EXPECT_EQ(description, "Division by zero");
        EXPECT_EQ(finishes, 0);
    }
}

TEST_F(EquationTest, ReciprocalShowsTwoBranchesAtEveryQuality) {
    for (int quality = 1; quality <= 100; quality += (quality < 80 ? 7 : 1)) {
        plot.setQuality(static_cast<std::int16_t>(quality));
        const QImage image = Draw("y=1/x");
        // no line through the pole: nothing red where |y| < 3 close to x = 0
        EXPECT_FALSE(
            AnyIn(image, QRect(Column(-0.2), Row(3), Column(0.2) - Column(-0.2), Row(-3) - Row(3)), IsRed))
            << "quality " << quality;
        EXPECT_TRUE(AnyIn(image, Around(Column(2), Row(0.5), 3), IsRed)) << quality;
        EXPECT_TRUE(AnyIn(image, Around(Column(-2), Row(-0.5), 3), IsRed)) << quality;
    }
}

TEST_F(EquationTest, BranchesAtAPoleReachThePictureEdgeAtEveryQuality) {
    struct Pole {
        const char* formula;
        double at;
        bool leftReachesTop;
        bool rightReachesTop;
    };
    const std::vector<Pole> poles = {
        {"y=tan(x)", std::numbers::pi / 2, true, false},
        {"y=tan(x)", -std::numbers::pi / 2, true, false},
        {"y=1/x", 0, false, true},
        {"y=1/(x-3)^2", 3, true, true},
        {"y=-1/(x+4)", -4, true, false},
    };
    const auto edgeInk = [](const QImage& image, int left, bool top) {
        return AnyIn(image, QRect(left, top ? 0 : 510, 11, 2), IsRed);
    };
    for (const int quality : {1, 40, 80, 90, 98, 100}) {
        plot.setQuality(static_cast<std::int16_t>(quality));
        for (const Pole& pole : poles) {
            const QImage image = Draw(pole.formula);
            const int column = static_cast<int>(Column(pole.at));
            EXPECT_TRUE(edgeInk(image, column - 11, pole.leftReachesTop))
                << pole.formula << " left of " << pole.at << " at quality " << quality;
            EXPECT_TRUE(edgeInk(image, column + 1, pole.rightReachesTop))
                << pole.formula << " right of " << pole.at << " at quality " << quality;
            // never joined across: no ink at the pole half-way up the picture
            EXPECT_FALSE(AnyIn(image, QRect(column - 1, Row(2), 3, Row(-2) - Row(2)), IsRed))
                << pole.formula << " at quality " << quality;
        }
    }
}

TEST_F(EquationTest, CurvesRunToTheEndOfTheirRangeAtEveryQuality) {
    // The last regular sample falls short of the end by up to a step (about 50 pixels at Quality 1).
    struct End {
        const char* formula;
        zSolvedFor kind;
        QRect atEnd;  // where the curve meets the picture's edge
    };
    const End ends[] = {
        {"y=x/2", zSolvedFor::SolvedForY, QRect(Column(10) - 4, Row(5) - 3, 4, 7)},
        {"x=y/2", zSolvedFor::SolvedForX, QRect(Column(5) - 3, Row(10), 7, 4)},
    };
    for (const int quality : {1, 20, 60, 90, 98}) {
        plot.setQuality(static_cast<std::int16_t>(quality));
        for (const End& end : ends) {
            const QImage image = Draw(end.formula, end.kind);
            EXPECT_TRUE(AnyIn(image, end.atEnd, IsRed)) << end.formula << " at quality " << quality;
        }
    }
}

TEST_F(EquationTest, ThickCurvesAreOneStrokeWithoutSeams) {
    // Along the middle of a thick stroke every pixel has the curve's full colour: no lighter seam
    // where two samples meet.
    for (const int thickness : {4, 5, 6}) {
        plot.setPlotThickness(static_cast<std::int16_t>(thickness));
        for (const int quality : {90, 98}) {
            plot.setQuality(static_cast<std::int16_t>(quality));
            const QImage image = Draw("y=3*sin(x)");
            int light = 0;
            for (int column = 8; column < 504; ++column) {
                const double x = (column + 0.5 - 256) / 25.6;
                const QColor middle = image.pixelColor(column, static_cast<int>(Row(3 * std::sin(x))));
                if (middle.red() < 250 || middle.green() > 8 || middle.blue() > 8) ++light;
            }
            EXPECT_EQ(light, 0) << "thickness " << thickness << " quality " << quality;
        }
    }
}

TEST_F(EquationTest, SteepContinuousCurvesStayJoined) {
    // Every row of the picture is crossed by the curve: no piece is left out where it is steep.
    const QImage ninth = Draw("y=x^9");
    EXPECT_TRUE(RowsCovered(ninth, Column(-1.6), Column(1.6), 4, 508));
    const QImage tangent = Draw("y=tan(x)");
    EXPECT_TRUE(RowsCovered(tangent, Column(-1.57), Column(1.57), 4, 508));
    // ... but never joined across its poles at +-pi/2: nothing red half-way between the branches
    EXPECT_FALSE(AnyIn(tangent, QRect(Column(1.62), Row(3), 3, Row(-3) - Row(3)), IsRed));
}

TEST_F(EquationTest, StepsOfTheIntegerPartAreNotJoined) {
    const QImage image = Draw("y=fix(x)");
    // the step from 0 to 1 at x = 1: no vertical line half-way up
    EXPECT_FALSE(AnyIn(image, QRect(Column(1) - 3, Row(0.5) - 2, 7, 5), IsRed));
    EXPECT_TRUE(AnyIn(image, Around(Column(1.5), Row(1)), IsRed));
}

TEST_F(EquationTest, DomainEdgesAreReached) {
    plot.setQuality(90);
    plot.SetRange(-1, 1, -1, 1);  // 256 pixels per unit
    // sqrt(x) starts at the origin: the first valid sample lies at x = 0.0078, y = 0.088
    EXPECT_TRUE(RowsCovered(Draw("y=sqrt(x)"), 254, 260, 236, 254));
    plot.SetRange(-10, 10, -10, 10);
    plot.setQuality(98);
    // the halves of a circle of radius 2 reach the x-axis
    const QImage upper = Draw("y=sqrt(4-x^2)");
    EXPECT_TRUE(AnyIn(upper, QRect(Column(1.95), Row(0.05), Column(2.05) - Column(1.95), 3), IsRed));
    EXPECT_TRUE(AnyIn(upper, QRect(Column(-2.05), Row(0.05), Column(2.05) - Column(1.95), 3), IsRed));
    const QImage lower = Draw("y=-sqrt(4-x^2)");
    EXPECT_TRUE(AnyIn(lower, QRect(Column(1.95), Row(0.05), Column(2.05) - Column(1.95), 3), IsRed));
}

TEST_F(EquationTest, HugeValuesFailAndAreDrawnOnlyUpToTheView) {
    // 1e9*x lands far outside the picture at every sample but x = 0: a vertical line through the
    // origin, drawn up to where the values become too large, and nothing else.
    const QImage image = Draw("y=1e9*x");
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(RowsCovered(image, 254, 258, 10, 500));
    EXPECT_FALSE(AnyIn(image, QRect(0, 0, 240, 512), IsRed));
    EXPECT_FALSE(AnyIn(image, QRect(272, 0, 240, 512), IsRed));
}

TEST_F(EquationTest, AsymptoteCurvesAreDashed) {
    plot.setQuality(90);  // raised to 98 for dashed curves
    plot.AddEquation(1, "y=1", kRed, true);
    progress = 0;
    plot.RePlot();
    EXPECT_EQ(progress, 257);
    const QImage image = plot.Picture();
    int red = 0;
    int runs = 0;
    bool inRun = false;
    for (int x = 0; x < 512; ++x) {
        const bool isRed = IsRed(image.pixelColor(x, static_cast<int>(Row(1))));
        red += isRed;
        runs += isRed && !inRun;
        inRun = isRed;
    }
    // 7 samples on and 6 off: dashes of 14 pixels, gaps of 12
    EXPECT_NEAR(red, 512 * 14 / 26, 30);
    EXPECT_NEAR(runs, 512 / 26, 2);
}

TEST_F(EquationTest, EvaluationColoursBySignOfTheDerivative) {
    plot.AddEquation(1, "y=x^2", kBlack, false, zSolvedFor::SolvedForY, false, true, true,
                     EvaluateType::FirstDerivative);
    plot.RePlot();
    QImage image = plot.Picture();
    EXPECT_TRUE(AnyIn(image, Around(Column(-2), Row(4)), IsRed));
    EXPECT_FALSE(AnyIn(image, Around(Column(-2), Row(4)), IsGreen));
    EXPECT_TRUE(AnyIn(image, Around(Column(2), Row(4)), IsGreen));
    plot.AddEquation(1, "y=x^2", kBlack, false, zSolvedFor::SolvedForY, false, true, true,
                     EvaluateType::SecondDerivative);
    plot.RePlot();
    image = plot.Picture();
    EXPECT_TRUE(AnyIn(image, Around(Column(-2), Row(4)), IsGreen));
    EXPECT_TRUE(AnyIn(image, Around(Column(2), Row(4)), IsGreen));
    EXPECT_FALSE(AnyIn(image, image.rect(), IsRed));
}

TEST_F(EquationTest, EvaluationOfCurvesInYTakesTheDerivativeInY) {
    const struct {
        const char* text;
        bool rising;
    } cases[] = {
        {"x=y^3", true},  // dx/dy = 3y^2
        {"x=-y", false},  // dx/dy = -1
        {"x=y^2", true},  // 2y, positive above the axis
    };
    const auto isBlack = [](const QColor& c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; };
    const QRect above(0, 0, 512, 240);  // y above 0.6
    for (const auto& c : cases) {
        plot.ClearEquations(true);
        plot.AddEquation(1, c.text, kBlack, false, zSolvedFor::SolvedForX, false, true, true,
                         EvaluateType::FirstDerivative);
        plot.RePlot();
        const QImage image = plot.Picture();
        EXPECT_TRUE(AnyIn(image, above, c.rising ? IsGreen : IsRed)) << c.text;
        EXPECT_FALSE(AnyIn(image, above, c.rising ? IsRed : IsGreen)) << c.text;
        EXPECT_FALSE(AnyIn(image, above, isBlack)) << c.text;
    }
}

TEST_F(EquationTest, DerivativeCurveOfABlackCurveShows) {
    plot.AddEquation(1, "y=x^2", kBlack, false, zSolvedFor::SolvedForY, true);
    plot.RePlot();
    // 2x at x = 2 is 4, where x^2 is also 4; at x = -1 the derivative is -2
    EXPECT_TRUE(AnyIn(plot.Picture(), Around(Column(-1), Row(-2)), IsGrey));
    plot.setBackgroundColor(0);  // black: the derivative is white
    plot.RePlot();
    EXPECT_TRUE(AnyIn(plot.Picture(), Around(Column(-1), Row(-2)), IsWhite));
    // a coloured curve's derivative is its colour darkened
    plot.setBackgroundColor(0xFFFFFF);
    plot.AddEquation(1, "y=x^2", kRed, false, zSolvedFor::SolvedForY, true);
    plot.RePlot();
    EXPECT_TRUE(AnyIn(plot.Picture(), Around(Column(-1), Row(-2)), [](const QColor& c) {
        return c.red() > 80 && c.red() < 200 && c.green() < 40 && c.blue() < 40;
    }));
}

TEST_F(EquationTest, RestrictedDomainsWithEndMarks) {
    QImage image = Draw("y=x^2;-2<x<=3");
    EXPECT_TRUE(AnyIn(image, Around(Column(1), Row(1)), IsRed));
    EXPECT_FALSE(AnyIn(image, Around(Column(-2.5), Row(6.25)), IsRed));  // outside the domain
    // a ring at (-2, 4): background inside, colour on the ring; a filled disc at (3, 9)
    EXPECT_TRUE(IsWhite(image.pixelColor(Column(-2) + 1, Row(4) + 2)));
    EXPECT_TRUE(AnyIn(image, QRect(Column(-2) - 6, Row(4) - 1, 2, 3), IsRed));
    EXPECT_TRUE(IsRed(image.pixelColor(Column(3) + 2, Row(9) + 3)));

    image = Draw("y=x;x>=1");
    EXPECT_TRUE(IsRed(image.pixelColor(Column(1) - 3, Row(1) - 3)));  // filled disc off the line
    EXPECT_FALSE(AnyIn(image, Around(Column(0), Row(0)), IsRed));
    image = Draw("y=x;1<x");
    EXPECT_TRUE(IsWhite(image.pixelColor(Column(1) - 2, Row(1) + 2)));  // ring: empty inside

    // several conditions: tested together, no marks
    image = Draw("y=x;x>-5;x<5");
    EXPECT_TRUE(AnyIn(image, Around(Column(2), Row(2)), IsRed));
    EXPECT_FALSE(AnyIn(image, Around(Column(7), Row(7)), IsRed));
    EXPECT_FALSE(IsRed(image.pixelColor(Column(-5) + 4, Row(-5))));

    // no marks when ShowPoint is off
    plot.AddEquation(1, "y=x;x>=1", kRed, false, zSolvedFor::SolvedForY, false, false);
    plot.RePlot();
    EXPECT_FALSE(IsRed(plot.Picture().pixelColor(Column(1) - 3, Row(1) - 3)));
}

TEST_F(EquationTest, ConditionWithAComparisonInItIsNotTakenForTheLeftSide) {
    // "x^2;x>=1" without "y=": the formula is x^2, not what follows the "=" of ">="
    const QImage image = Draw("x^2;x>=1");
    EXPECT_TRUE(AnyIn(image, Around(Column(2), Row(4)), IsRed));
    EXPECT_FALSE(AnyIn(image, Around(Column(-2), Row(4)), IsRed));
}

TEST_F(EquationTest, CurvesSolvedForX) {
    const QImage image = Draw("x=y^2", zSolvedFor::SolvedForX);
    EXPECT_TRUE(AnyIn(image, Around(Column(4), Row(2)), IsRed));
    EXPECT_TRUE(AnyIn(image, Around(Column(4), Row(-2)), IsRed));
    EXPECT_FALSE(AnyIn(image, Around(Column(-4), Row(2)), IsRed));
    // a range of y marks where the curve leaves it
    const QImage ranged = Draw("x=y^2;-1<y<=2", zSolvedFor::SolvedForX);
    EXPECT_FALSE(AnyIn(ranged, Around(Column(9), Row(3)), IsRed));
    EXPECT_TRUE(IsRed(ranged.pixelColor(Column(4) + 2, Row(2) + 3)));     // filled at (4, 2)
    EXPECT_TRUE(IsWhite(ranged.pixelColor(Column(1) + 1, Row(-1) + 2)));  // ring at (1, -1)
}

TEST_F(EquationTest, DerivativeOfACurveSolvedForXIsInY) {
    // x = y^2 has the derivative curve x = 2y: at y = -1 it passes x = -2, where x = y^2 is not
    plot.AddEquation(1, "x=y^2", kRed, false, zSolvedFor::SolvedForX, true);
    plot.RePlot();
    EXPECT_TRUE(AnyIn(plot.Picture(), Around(Column(-2), Row(-1)), [](const QColor& c) {
        return c.red() > 80 && c.red() < 200 && c.green() < 40 && c.blue() < 40;
    }));
}

TEST_F(EquationTest, PolarCurves) {
    // r = 2 over the default range of theta: the whole circle
    QImage image = Draw("r=2", zSolvedFor::SolvedPolar);
    EXPECT_TRUE(AnyIn(image, Around(Column(0), Row(2)), IsRed));
    EXPECT_TRUE(AnyIn(image, Around(Column(0), Row(-2)), IsRed));
    EXPECT_TRUE(AnyIn(image, Around(Column(-2), Row(0)), IsRed));
    EXPECT_FALSE(AnyIn(image, Around(Column(0), Row(0)), IsRed));
    // sampled over theta from -3pi/2 to 3pi/2, not over the view's x range: 3 pi in steps of 2 pixels
    EXPECT_EQ(progress, static_cast<int>(3 * std::numbers::pi / (2 / 25.6)) + 1);
    // with its own range of theta: the upper half only
    image = Draw("r=2;0<theta<pi", zSolvedFor::SolvedPolar);
    EXPECT_TRUE(AnyIn(image, Around(Column(0), Row(2)), IsRed));
    EXPECT_FALSE(AnyIn(image, Around(Column(0), Row(-2), 4), IsRed));
}

TEST_F(EquationTest, ProductsTypedWithoutSignsDrawAsWithThem) {
    const struct {
        const char* typed;
        const char* withSigns;
        zSolvedFor kind;
    } cases[] = {
        {"r=5cos(4theta)", "r=5*cos(4*theta)", zSolvedFor::SolvedPolar},
        {"r=3theta;0<theta<pi", "r=3*theta;0<theta<pi", zSolvedFor::SolvedPolar},
        {"r=2theta+1", "r=2*theta+1", zSolvedFor::SolvedPolar},
        {"r=2(1+cos(theta))", "r=2*(1+cos(theta))", zSolvedFor::SolvedPolar},
        {"r=4e-1theta", "r=0.4*theta", zSolvedFor::SolvedPolar},
        {"x=2y", "x=2*y", zSolvedFor::SolvedForX},
        {"x=3sin(2y)", "x=3*sin(2*y)", zSolvedFor::SolvedForX},
    };
    for (const auto& c : cases) {
        const QImage expected = Draw(c.withSigns, c.kind);
        EXPECT_TRUE(AnyIn(expected, expected.rect(), IsRed)) << c.withSigns;
        EXPECT_TRUE(Draw(c.typed, c.kind) == expected) << c.typed;
    }
    // the rose of eight petals: tips at radius 5 on the axes and the diagonals, none between them
    const QImage rose = Draw("r=5cos(4theta)", zSolvedFor::SolvedPolar);
    const double diagonal = 5 / std::sqrt(2.0);
    EXPECT_TRUE(AnyIn(rose, Around(Column(5), Row(0)), IsRed));
    EXPECT_TRUE(AnyIn(rose, Around(Column(0), Row(-5)), IsRed));
    EXPECT_TRUE(AnyIn(rose, Around(Column(diagonal), Row(diagonal)), IsRed));
    EXPECT_TRUE(AnyIn(rose, Around(Column(-diagonal), Row(diagonal)), IsRed));
    const double between = std::numbers::pi / 8;
    EXPECT_FALSE(AnyIn(rose, Around(Column(3 * std::cos(between)), Row(3 * std::sin(between))), IsRed));
}

TEST_F(EquationTest, PolarSamplesStayBoundedWhenZoomedIn) {
    plot.SetRange(-1e-6, 1e-6, -1e-6, 1e-6);
    Draw("r=2*sin(3*theta)", zSolvedFor::SolvedPolar);
    EXPECT_LE(progress, 8 * 512 + 2);
    EXPECT_EQ(finished, 1);
}

TEST_F(EquationTest, ImplicitCurves) {
    bool barShown = false;
    QObject::connect(&plot, &Plot::PlottingProgress,
                     [&](double) { barShown = barShown || !ProgressBarOf(plot)->isHidden(); });
    QImage image = Draw("x^2+y^2=4", zSolvedFor::SolvedImplicit);
    EXPECT_TRUE(barShown);
    EXPECT_TRUE(ProgressBarOf(plot)->isHidden());
    EXPECT_EQ(finished, 1);
    const double d = std::sqrt(2.0);
    // on the circle all round, the tips at (-2, 0) and (2, 0) included
    for (auto [x, y] : {std::pair{d, d},
                        {-d, d},
                        {d, -d},
                        {-d, -d},
                        {0.0, 2.0},
                        {0.0, -2.0},
                        {1.9, 0.62},
                        {2.0, 0.0},
                        {-2.0, 0.0},
                        {2.0, 0.2},
                        {2.0, -0.2},
                        {-2.0, 0.2},
                        {-2.0, -0.2}}) {
        EXPECT_TRUE(AnyIn(image, Around(Column(x), Row(y), 1), IsRed)) << x << "," << y;
    }
    EXPECT_FALSE(AnyIn(image, QRect(Column(-1.2), Row(1.2), 1.2 * 2 * 25.6, 1.2 * 2 * 25.6), IsRed));
    EXPECT_FALSE(AnyIn(image, Around(Column(3), Row(0), 6), IsRed));

    // two circles side by side: nothing joins them
    image = Draw("((x-3)^2+y^2-4)*((x+3)^2+y^2-4)=0", zSolvedFor::SolvedImplicit);
    EXPECT_TRUE(AnyIn(image, Around(Column(3), Row(2)), IsRed));
    EXPECT_TRUE(AnyIn(image, Around(Column(-3), Row(-2)), IsRed));
    EXPECT_FALSE(AnyIn(image, QRect(Column(-0.9), 0, 0.9 * 2 * 25.6, 512), IsRed));

    // a hyperbola: no line between its branches
    image = Draw("x*y=1", zSolvedFor::SolvedImplicit);
    EXPECT_TRUE(AnyIn(image, Around(Column(2), Row(0.5)), IsRed));
    EXPECT_TRUE(AnyIn(image, Around(Column(-2), Row(-0.5)), IsRed));
    EXPECT_FALSE(AnyIn(image, QRect(0, 0, 250, 250), IsRed));
    EXPECT_FALSE(AnyIn(image, QRect(262, 262, 250, 250), IsRed));

    // a view a few tenths tall still finds the curve: one pixel row, not 0.1, per step
    plot.SetRange(-1, 1, 1.9, 2.1);
    image = Draw("x^2+y^2=4", zSolvedFor::SolvedImplicit);
    EXPECT_TRUE(AnyIn(image, QRect(250, 0, 12, 512), IsRed));
}

TEST_F(EquationTest, CurveReachesTheBoundsOfItsDomain) {
    // 600 pixels wide, samples every 2/30: the last one lies on x = 3 (column 390), where the end
    // mark is, and the segment into it is drawn although the condition tested at x = 3 is false
    plot.resize(600, 500);
    plot.setPlotThickness(1);
    plot.ClearEquations(true);
    plot.AddEquation(1, "y=x;-2<x<=3", kRed, false, zSolvedFor::SolvedForY, false, false);
    ASSERT_TRUE(plot.RePlot());
    const QImage image = plot.Picture();
    EXPECT_TRUE(AnyIn(image, QRect(389, 250 - 3 * 25 - 1, 2, 3), IsRed));
    EXPECT_FALSE(AnyIn(image, QRect(392, 0, 208, 500), IsRed));
}

TEST_F(EquationTest, ImplicitTipsCloseOnBothHalvesWhenAColumnMeetsTheTip) {
    // 600 x 500 over -10..10: columns every 2/30 of a unit, one of them on the tip at x = 3 with a
    // single root there that both halves of the circle must reach
    plot.resize(600, 500);
    plot.setPlotThickness(1);
    const QImage image = Draw("x^2+y^2=9", zSolvedFor::SolvedImplicit);
    const int tip = 300 + 3 * 30;
    for (int row = 250 - 12; row <= 250 + 12; ++row) {
        EXPECT_TRUE(AnyIn(image, QRect(tip - 8, row, 10, 1), IsReddish)) << row;
        EXPECT_TRUE(AnyIn(image, QRect(600 - tip - 2, row, 10, 1), IsReddish)) << row;
    }
}

TEST_F(EquationTest, ImplicitBranchesLeavingTheViewReachItsEdge) {
    // x*y = 1 crosses the top edge at x = 0.1 and the bottom one at x = -0.1, between two columns
    // (every 0.078125): the first column in view has its root at y = 6.4, row 92
    const QImage image = Draw("x*y=1", zSolvedFor::SolvedImplicit);
    for (int row = 0; row <= 92; ++row) {
        EXPECT_TRUE(AnyIn(image, QRect(static_cast<int>(Column(0.1)) - 4, row, 9, 1), IsRed)) << row;
        EXPECT_TRUE(AnyIn(image, QRect(static_cast<int>(Column(-0.1)) - 4, 511 - row, 9, 1), IsRed)) << row;
    }
    // nothing strays into the empty quadrants
    EXPECT_FALSE(AnyIn(image, QRect(Column(-9), Row(9), 8 * 25.6, 8 * 25.6), IsRed));
    EXPECT_FALSE(AnyIn(image, QRect(Column(1), Row(-1), 8 * 25.6, 8 * 25.6), IsRed));
}

TEST_F(EquationTest, ImplicitArmsCrossingNearAnEdgeDrawNoInkAwayFromTheCurve) {
    // Two arms that cross just inside the top or bottom edge leave the view next to each other:
    // each reaches the edge, and no line joins one arm's end to the other arm.
    struct Case {
        QString text;
        std::function<double(double, double)> f;
        int edgeRow;  // the edge the arms leave through at x = -0.5 and 0.5, or -1
    };
    const std::vector<Case> cases = {
        {"(y-9.5)^2=x^2", [](double x, double y) { return (y - 9.5) * (y - 9.5) - x * x; }, 0},
        {"(y+9.5)^2=x^2", [](double x, double y) { return (y + 9.5) * (y + 9.5) - x * x; }, 511},
        {"sin(x)=cos(y)", [](double x, double y) { return std::sin(x) - std::cos(y); }, -1},
    };
    for (const Case& c : cases) {
        const QImage image = Draw(c.text, zSolvedFor::SolvedImplicit);
        for (int row = 0; row < image.height(); ++row) {
            for (int column = 0; column < image.width(); ++column) {
                if (!IsRed(image.pixelColor(column, row))) continue;
                // the curve passes within three pixels: f changes sign over the box round the pixel
                bool negative = false;
                bool positive = false;
                for (int i = -3; i <= 3; i += 3) {
                    for (int j = -3; j <= 3; j += 3) {
                        const double v = c.f((column + i - 256) / 25.6, (256 - row - j) / 25.6);
                        negative = negative || v <= 0;
                        positive = positive || v >= 0;
                    }
                }
                ASSERT_TRUE(negative && positive) << c.text.toStdString() << " at " << column << "," << row;
            }
        }
        if (c.edgeRow < 0) continue;
        for (double x : {-0.5, 0.5}) {
            EXPECT_TRUE(AnyIn(image, QRect(Column(x) - 3, c.edgeRow, 7, 1), IsRed))
                << c.text.toStdString() << " " << x;
        }
    }
}

TEST_F(EquationTest, ImplicitCrossingsBetweenColumnsAreJoinedAtLowQuality) {
    // Quality 50 puts the columns 26 pixels apart; where two arms of sin(x)=cos(y) cross between two
    // columns, the column half-way touches the curve without crossing it. The arms still meet.
    plot.setQuality(50);
    plot.setPlotThickness(1);
    const QImage image = Draw("sin(x)=cos(y)", zSolvedFor::SolvedImplicit);
    const double pi = std::numbers::pi;
    for (const double x : {pi / 2, 5 * pi / 2}) {
        for (const double y : {-2 * pi, 0.0, 2 * pi}) {
            EXPECT_TRUE(AnyIn(image, Around(Column(x), Row(y), 1), IsRed)) << x << "," << y;
            // and each of the four arms runs into it from ten pixels away
            for (const double dx : {-10.0, 10.0}) {
                for (const double dy : {-10.0, 10.0})
                    EXPECT_TRUE(AnyIn(image, Around(Column(x) + dx, Row(y) + dy, 2), IsRed)) << x << "," << y;
            }
        }
    }
}

TEST_F(EquationTest, ImplicitWithoutOneEqualsSignDrawsNothing) {
    const QImage image = Draw("x^2+y^2", zSolvedFor::SolvedImplicit);
    EXPECT_FALSE(AnyIn(image, image.rect(), IsRed));
    EXPECT_EQ(finished, 1);
}

TEST_F(EquationTest, NoCurveReadsTheVariablesOfTheCurvesBeforeIt) {
    // y>x^2 as a curve of x reads y, which no one sets for it: it draws nothing, whatever was drawn
    // before it (a curve with a condition on y, an implicit curve, a polar one).
    const std::vector<std::pair<QString, zSolvedFor>> before = {
        {"y=x;y>-20", zSolvedFor::SolvedForY},
        {"x^2+y^2=100", zSolvedFor::SolvedImplicit},
        {"r=3", zSolvedFor::SolvedPolar},
        {"x=y;y<5", zSolvedFor::SolvedForX},
    };
    for (const auto& [text, kind] : before) {
        plot.ClearEquations(true);
        plot.AddEquation(1, text, kGreen, false, kind);
        plot.AddEquation(2, "y>x^2", kRed);
        ASSERT_TRUE(plot.RePlot());
        const QImage image = plot.Picture();
        EXPECT_FALSE(AnyIn(image, image.rect(), IsRed)) << text.toStdString();
    }
    // a curve that reads only its own variable still draws after them
    plot.AddEquation(3, "y=x^2/10", kRed);
    ASSERT_TRUE(plot.RePlot());
    EXPECT_TRUE(AnyIn(plot.Picture(), Around(Column(5), Row(2.5)), IsRed));
}

TEST_F(EquationTest, SlotsAreDrawnInOrderWithTheirOwnEvents) {
    plot.AddEquation(3, "y=x", kRed);
    plot.AddEquation(1, "y=-x", kGreen);
    std::vector<int> order;
    QObject::connect(&plot, &Plot::FinishPloting, [&] { order.push_back(progress); });
    progress = 0;
    plot.RePlot();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], 257);
    EXPECT_EQ(order[1], 2 * 257);
    EXPECT_TRUE(AnyIn(plot.Picture(), Around(Column(3), Row(3)), IsRed));
    EXPECT_TRUE(AnyIn(plot.Picture(), Around(Column(3), Row(-3)), IsGreen));
}

}  // namespace
