#include "plot/plot.h"
#include "tests/plot/curves/curverig.h"
#include "tests/support/curvepixels.h"
#include "tests/support/plotchildren.h"

#include <QProgressBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr double kRed = 255;      // OLE colours
constexpr double kGreen = 65280;  // 0x00FF00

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

TEST_F(EquationTest, PolarSamplesStayBoundedWhenZoomedIn) {
    plot.SetRange(-1e-6, 1e-6, -1e-6, 1e-6);
    Draw("r=2*sin(3*theta)", zSolvedFor::SolvedPolar);
    EXPECT_LE(progress, 8 * 512 + 2);
    EXPECT_EQ(finished, 1);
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

TEST_F(EquationTest, ImplicitCurvesShowTheProgressBarWhileTheyAreDrawn) {
    bool barShown = false;
    QObject::connect(&plot, &Plot::PlottingProgress,
                     [&](double) { barShown = barShown || !ProgressBarOf(plot)->isHidden(); });
    const QImage image = Draw("x^2+y^2=4", zSolvedFor::SolvedImplicit);
    EXPECT_TRUE(barShown);
    EXPECT_TRUE(ProgressBarOf(plot)->isHidden());
    EXPECT_EQ(finished, 1);
    // the curve reaches the picture
    EXPECT_TRUE(AnyIn(image, Around(Column(0), Row(2), 1), IsRed));
}

}  // namespace

// The geometry of the curves, on the recording canvas.
namespace {

using Marks = std::vector<std::pair<double, engine::OleColor>>;
const Marks kFilledMark = {{6, kRedInk}};
const Marks kRingMark = {{6, kRedInk}, {4.5, kWhiteInk}};

TEST(ExplicitCurves, FailingFormulaDrawsNothingButReportsProgressAndFinish) {
    const WidgetView rig;
    EXPECT_TRUE(rig.Equation("y=sqrt(-1-x^2)").strokes.empty());
    EXPECT_EQ(rig.progresses.size(), 257u);
    EXPECT_EQ(rig.finished, 1);
    EXPECT_TRUE(rig.Equation("y=)(").strokes.empty());
    EXPECT_EQ(rig.finished, 1);
}

TEST(ExplicitCurves, QualityOutsideItsRangeStillEnds) {
    for (int quality : {102, 150, 0, -7}) {
        const WidgetView rig(quality);
        const RecordingCanvas canvas = rig.Equation("y=x");
        EXPECT_EQ(rig.finished, 1) << quality;
        EXPECT_FALSE(rig.progresses.empty()) << quality;
        EXPECT_TRUE(canvas.Near(At(2, 2), 3)) << quality;
    }
}

TEST(ExplicitCurves, ReciprocalShowsTwoBranchesAtEveryQuality) {
    for (int quality = 1; quality <= 100; quality += (quality < 80 ? 7 : 1)) {
        const RecordingCanvas canvas = WidgetView(quality).Equation("y=1/x");
        // no line through the pole: nothing where |y| < 3 close to x = 0
        EXPECT_FALSE(canvas.Crosses(QRectF(At(-0.2, 3), At(0.2, -3)))) << "quality " << quality;
        EXPECT_TRUE(canvas.Near(At(2, 0.5), 4)) << quality;
        EXPECT_TRUE(canvas.Near(At(-2, -0.5), 4)) << quality;
    }
}

TEST(ExplicitCurves, BranchesAtAPoleReachThePictureEdgeAtEveryQuality) {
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
    // the two pixel rows along the top or bottom edge, eleven columns from `left`
    const auto edge = [](int left, bool top) { return QRectF(left, top ? 0 : 510, 11, 2); };
    for (const int quality : {1, 40, 80, 90, 98, 100}) {
        const WidgetView rig(quality);
        for (const Pole& pole : poles) {
            const RecordingCanvas canvas = rig.Equation(pole.formula);
            const int column = static_cast<int>(Column(pole.at));
            EXPECT_TRUE(canvas.Crosses(edge(column - 11, pole.leftReachesTop)))
                << pole.formula << " left of " << pole.at << " at quality " << quality;
            EXPECT_TRUE(canvas.Crosses(edge(column + 1, pole.rightReachesTop)))
                << pole.formula << " right of " << pole.at << " at quality " << quality;
            // never joined across: nothing at the pole half-way up the picture
            EXPECT_FALSE(canvas.Crosses(QRectF(column - 1, Row(2), 3, Row(-2) - Row(2))))
                << pole.formula << " at quality " << quality;
        }
    }
}

TEST(ExplicitCurves, RunToTheEndOfTheirRangeAtEveryQuality) {
    // The last regular sample falls short of the end by up to a step (about 50 pixels at Quality 1).
    struct End {
        const char* formula;
        zSolvedFor kind;
        QRectF atEnd;  // where the curve meets the picture's edge
    };
    const End ends[] = {
        {"y=x/2", zSolvedFor::SolvedForY, QRectF(Column(10) - 4, Row(5) - 3, 4, 7)},
        {"x=y/2", zSolvedFor::SolvedForX, QRectF(Column(5) - 3, Row(10), 7, 4)},
    };
    for (const int quality : {1, 20, 60, 90, 98}) {
        for (const End& end : ends) {
            EXPECT_TRUE(WidgetView(quality).Equation(end.formula, end.kind).Crosses(end.atEnd))
                << end.formula << " at quality " << quality;
        }
    }
}

TEST(ExplicitCurves, ContinuousCurveIsOneStrokeOfThePensWidth) {
    // Drawn as one stroke its joints show no seams; pieces drawn one by one would.
    for (const int thickness : {1, 4, 6}) {
        for (const int quality : {90, 98}) {
            WidgetView rig(quality);
            rig.settings.thickness = thickness;
            const RecordingCanvas canvas = rig.Equation("y=3*sin(x)");
            ASSERT_EQ(canvas.strokes.size(), 1u) << "thickness " << thickness << " quality " << quality;
            EXPECT_EQ(canvas.strokes[0].width, thickness);
            EXPECT_EQ(canvas.strokes[0].color, kRedInk);
            EXPECT_TRUE(canvas.CoversRows(0, 512, static_cast<int>(Row(2.9)), static_cast<int>(Row(-2.9))));
        }
    }
}

TEST(ExplicitCurves, SteepContinuousCurvesStayJoined) {
    // Every row of the picture is crossed by the curve: no piece is left out where it is steep.
    const WidgetView rig;
    EXPECT_TRUE(rig.Equation("y=x^9").CoversRows(Column(-1.6), Column(1.6), 4, 508));
    const RecordingCanvas tangent = rig.Equation("y=tan(x)");
    EXPECT_TRUE(tangent.CoversRows(Column(-1.57), Column(1.57), 4, 508));
    // ... but never joined across its poles at +-pi/2: nothing half-way between the branches
    EXPECT_FALSE(tangent.Crosses(QRectF(Column(1.62), Row(3), 3, Row(-3) - Row(3))));
}

TEST(ExplicitCurves, StepsOfTheIntegerPartAreNotJoined) {
    const RecordingCanvas canvas = WidgetView().Equation("y=fix(x)");
    // the step from 0 to 1 at x = 1: no vertical line half-way up
    EXPECT_FALSE(canvas.Crosses(QRectF(Column(1) - 3, Row(0.5) - 2, 7, 5)));
    EXPECT_TRUE(canvas.Near(At(1.5, 1), 3));
}

TEST(ExplicitCurves, DomainEdgesAreReached) {
    // sqrt(x) over -1..1 (256 pixels per unit) starts at the origin: the first valid sample lies at
    // x = 0.0078, y = 0.088
    CurveRig zoomed(-1, 1, -1, 1, 90, 512, 512);
    zoomed.settings.thickness = 3;
    EXPECT_TRUE(zoomed.Equation("y=sqrt(x)").CoversRows(254, 260, 236, 254));
    // the halves of a circle of radius 2 reach the x-axis
    const WidgetView rig;
    const double across = Column(2.05) - Column(1.95);
    const RecordingCanvas upper = rig.Equation("y=sqrt(4-x^2)");
    EXPECT_TRUE(upper.Crosses(QRectF(Column(1.95), Row(0.05), across, 3)));
    EXPECT_TRUE(upper.Crosses(QRectF(Column(-2.05), Row(0.05), across, 3)));
    EXPECT_TRUE(rig.Equation("y=-sqrt(4-x^2)").Crosses(QRectF(Column(1.95), Row(0.05), across, 3)));
}

TEST(ExplicitCurves, HugeValuesFailAndAreDrawnOnlyUpToTheView) {
    // 1e9*x lands far outside the picture at every sample but x = 0: a vertical line through the
    // origin, drawn up to where the values become too large, and nothing else.
    const WidgetView rig;
    const RecordingCanvas canvas = rig.Equation("y=1e9*x");
    EXPECT_EQ(rig.finished, 1);
    EXPECT_TRUE(canvas.CoversRows(254, 258, 10, 500));
    EXPECT_FALSE(canvas.Crosses(QRectF(0, 0, 240, 512)));
    EXPECT_FALSE(canvas.Crosses(QRectF(272, 0, 240, 512)));
}

TEST(ExplicitCurves, AsymptoteCurvesAreDashed) {
    const WidgetView rig(90);  // raised to 98 for dashed curves
    const RecordingCanvas canvas = rig.Equation("y=1", zSolvedFor::SolvedForY, true);
    EXPECT_EQ(rig.progresses.size(), 257u);
    // 7 samples on and 6 off: dashes of 14 pixels, gaps of 12 with nothing painted
    const RecordingCanvas dashes = canvas.Only(kRedInk);
    double on = 0;
    for (const RecordedStroke& dash : dashes.strokes)
        on += dash.Length();
    EXPECT_NEAR(on, 512 * 14 / 26, 30);
    EXPECT_NEAR(static_cast<double>(dashes.strokes.size()), 512 / 26, 2);
    EXPECT_EQ(dashes.strokes.size(), canvas.strokes.size());
}

TEST(ExplicitCurves, EvaluationColoursBySignOfTheDerivative) {
    plot::EquationRecord record = CurveRig::EquationOf("y=x^2");
    record.EqColor = 0;
    record.EqEvaluate = true;
    record.EqEvaluateType = EvaluateType::FirstDerivative;
    const WidgetView rig;
    RecordingCanvas canvas = rig.Equation(record);
    EXPECT_EQ(canvas.ColoursNear(At(-2, 4), 3), std::set<engine::OleColor>{kRedInk});
    EXPECT_EQ(canvas.ColoursNear(At(2, 4), 3), std::set<engine::OleColor>{kGreenInk});
    record.EqEvaluateType = EvaluateType::SecondDerivative;
    canvas = rig.Equation(record);
    EXPECT_EQ(canvas.ColoursIn(QRectF(0, 0, 512, 512)), std::set<engine::OleColor>{kGreenInk});
}

TEST(ExplicitCurves, EvaluationOfCurvesInYTakesTheDerivativeInY) {
    const struct {
        const char* text;
        bool rising;
    } cases[] = {
        {"x=y^3", true},  // dx/dy = 3y^2
        {"x=-y", false},  // dx/dy = -1
        {"x=y^2", true},  // 2y, positive above the axis
    };
    const QRectF above(0, 0, 512, 240);  // y above 0.6
    for (const auto& c : cases) {
        plot::EquationRecord record = CurveRig::EquationOf(c.text, zSolvedFor::SolvedForX);
        record.EqColor = 0;
        record.EqEvaluate = true;
        EXPECT_EQ(WidgetView().Equation(record).ColoursIn(above),
                  std::set<engine::OleColor>{c.rising ? kGreenInk : kRedInk})
            << c.text;
    }
}

TEST(ExplicitCurves, DerivativeCurveOfABlackCurveShows) {
    // 2x at x = -1 is -2, where x^2 is not
    plot::EquationRecord record = CurveRig::EquationOf("y=x^2");
    record.EqColor = 0;
    record.EqDerivative = true;
    WidgetView rig;
    EXPECT_EQ(rig.Equation(record).ColoursNear(At(-1, -2), 3), std::set<engine::OleColor>{0x808080});
    rig.settings.backgroundColor = 0;  // black: the derivative is white
    EXPECT_EQ(rig.Equation(record).ColoursNear(At(-1, -2), 3), std::set<engine::OleColor>{kWhiteInk});
    // a coloured curve's derivative is its colour darkened
    rig.settings.backgroundColor = kWhiteInk;
    record.EqColor = 255;
    EXPECT_TRUE(AnyDarkRed(rig.Equation(record).ColoursNear(At(-1, -2), 3)));
}

TEST(ExplicitCurves, RestrictedDomainsWithEndMarks) {
    const WidgetView rig;
    RecordingCanvas canvas = rig.Equation("y=x^2;-2<x<=3");
    EXPECT_TRUE(canvas.Near(At(1, 1), 3));
    EXPECT_FALSE(canvas.Near(At(-2.5, 6.25), 3));  // outside the domain
    // a ring at (-2, 4), background inside; a filled disc at (3, 9)
    EXPECT_EQ(canvas.DiscsAt(At(-2, 4)), kRingMark);
    EXPECT_EQ(canvas.DiscsAt(At(3, 9)), kFilledMark);
    EXPECT_EQ(canvas.discs.size(), 3u);

    canvas = rig.Equation("y=x;x>=1");
    EXPECT_EQ(canvas.DiscsAt(At(1, 1)), kFilledMark);
    EXPECT_FALSE(canvas.Near(At(0, 0), 3));
    EXPECT_EQ(rig.Equation("y=x;1<x").DiscsAt(At(1, 1)), kRingMark);

    // several conditions: tested together, no marks
    canvas = rig.Equation("y=x;x>-5;x<5");
    EXPECT_TRUE(canvas.Near(At(2, 2), 3));
    EXPECT_FALSE(canvas.Near(At(7, 7), 3));
    EXPECT_TRUE(canvas.discs.empty());

    // no marks when ShowPoint is off
    plot::EquationRecord record = CurveRig::EquationOf("y=x;x>=1");
    record.EqShowPoint = false;
    EXPECT_TRUE(rig.Equation(record).discs.empty());
}

TEST(ExplicitCurves, ConditionWithAComparisonInItIsNotTakenForTheLeftSide) {
    // "x^2;x>=1" without "y=": the formula is x^2, not what follows the "=" of ">="
    const RecordingCanvas canvas = WidgetView().Equation("x^2;x>=1");
    EXPECT_TRUE(canvas.Near(At(2, 4), 3));
    EXPECT_FALSE(canvas.Near(At(-2, 4), 3));
}

TEST(ExplicitCurves, CurvesSolvedForX) {
    const WidgetView rig;
    const RecordingCanvas canvas = rig.Equation("x=y^2", zSolvedFor::SolvedForX);
    EXPECT_TRUE(canvas.Near(At(4, 2), 3));
    EXPECT_TRUE(canvas.Near(At(4, -2), 3));
    EXPECT_FALSE(canvas.Near(At(-4, 2), 3));
    // a range of y marks where the curve leaves it
    const RecordingCanvas ranged = rig.Equation("x=y^2;-1<y<=2", zSolvedFor::SolvedForX);
    EXPECT_FALSE(ranged.Near(At(9, 3), 3));
    EXPECT_EQ(ranged.DiscsAt(At(4, 2)), kFilledMark);
    EXPECT_EQ(ranged.DiscsAt(At(1, -1)), kRingMark);
}

TEST(ExplicitCurves, DerivativeOfACurveSolvedForXIsInY) {
    // x = y^2 has the derivative curve x = 2y: at y = -1 it passes x = -2, where x = y^2 is not
    plot::EquationRecord record = CurveRig::EquationOf("x=y^2", zSolvedFor::SolvedForX);
    record.EqDerivative = true;
    EXPECT_TRUE(AnyDarkRed(WidgetView().Equation(record).ColoursNear(At(-2, -1), 3)));
}

TEST(PolarCurves, CoverTheirRangeOfTheta) {
    // r = 2 over the default range of theta: the whole circle
    const WidgetView rig;
    RecordingCanvas canvas = rig.Equation("r=2", zSolvedFor::SolvedPolar);
    for (const QPointF& p : {At(0, 2), At(0, -2), At(-2, 0), At(2, 0)})
        EXPECT_TRUE(canvas.Near(p, 2)) << p.x() << "," << p.y();
    EXPECT_FALSE(canvas.Near(At(0, 0), 40));
    // sampled over theta from -3pi/2 to 3pi/2, not over the view's x range: 3 pi in steps of 2 pixels
    EXPECT_EQ(rig.progresses.size(), static_cast<std::size_t>(3 * std::numbers::pi / (2 / 25.6)) + 1);
    // with its own range of theta: the upper half only
    canvas = rig.Equation("r=2;0<theta<pi", zSolvedFor::SolvedPolar);
    EXPECT_TRUE(canvas.Near(At(0, 2), 2));
    EXPECT_FALSE(canvas.Near(At(0, -2), 5));
}

TEST(ExplicitCurves, ProductsTypedWithoutSignsDrawAsWithThem) {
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
    const WidgetView rig;
    for (const auto& c : cases) {
        const RecordingCanvas expected = rig.Equation(c.withSigns, c.kind);
        EXPECT_FALSE(expected.strokes.empty()) << c.withSigns;
        EXPECT_EQ(rig.Equation(c.typed, c.kind).strokes, expected.strokes) << c.typed;
    }
    // the rose of eight petals: tips at radius 5 on the axes and the diagonals, none between them
    const RecordingCanvas rose = rig.Equation("r=5cos(4theta)", zSolvedFor::SolvedPolar);
    const double diagonal = 5 / std::sqrt(2.0);
    for (const QPointF& tip : {At(5, 0), At(0, -5), At(diagonal, diagonal), At(-diagonal, diagonal)})
        EXPECT_TRUE(rose.Near(tip, 3)) << tip.x() << "," << tip.y();
    const double between = std::numbers::pi / 8;
    EXPECT_FALSE(rose.Near(At(3 * std::cos(between), 3 * std::sin(between)), 3));
}

TEST(ImplicitCurves, FollowTheCurveAndNothingElse) {
    const WidgetView rig;
    RecordingCanvas canvas = rig.Equation("x^2+y^2=4", zSolvedFor::SolvedImplicit);
    EXPECT_EQ(rig.finished, 1);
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
        EXPECT_TRUE(canvas.Near(At(x, y), 2)) << x << "," << y;
    }
    EXPECT_FALSE(canvas.Crosses(QRectF(Column(-1.2), Row(1.2), 1.2 * 2 * 25.6, 1.2 * 2 * 25.6)));
    EXPECT_FALSE(canvas.Crosses(QRectF(Column(3) - 6, Row(0) - 6, 13, 13)));

    // two circles side by side: nothing joins them
    canvas = rig.Equation("((x-3)^2+y^2-4)*((x+3)^2+y^2-4)=0", zSolvedFor::SolvedImplicit);
    EXPECT_TRUE(canvas.Near(At(3, 2), 3));
    EXPECT_TRUE(canvas.Near(At(-3, -2), 3));
    EXPECT_FALSE(canvas.Crosses(QRectF(Column(-0.9), 0, 0.9 * 2 * 25.6, 512)));

    // a hyperbola: no line between its branches
    canvas = rig.Equation("x*y=1", zSolvedFor::SolvedImplicit);
    EXPECT_TRUE(canvas.Near(At(2, 0.5), 3));
    EXPECT_TRUE(canvas.Near(At(-2, -0.5), 3));
    EXPECT_FALSE(canvas.Crosses(QRectF(0, 0, 250, 250)));
    EXPECT_FALSE(canvas.Crosses(QRectF(262, 262, 250, 250)));

    // a view a few tenths tall still finds the curve: one pixel row, not 0.1, per step
    const CurveRig flat(-1, 1, 1.9, 2.1, 98, 512, 512);
    EXPECT_TRUE(flat.Equation("x^2+y^2=4", zSolvedFor::SolvedImplicit).Crosses(QRectF(250, 0, 12, 512)));
}

TEST(ExplicitCurves, CurveReachesTheBoundsOfItsDomain) {
    // 600 pixels wide, samples every 2/30: the last one lies on x = 3 (column 390), where the end
    // mark is, and the segment into it is drawn although the condition tested at x = 3 is false
    const CurveRig rig(-10, 10, -10, 10, 98, 600, 500);
    plot::EquationRecord record = CurveRig::EquationOf("y=x;-2<x<=3");
    record.EqShowPoint = false;
    const RecordingCanvas canvas = rig.Equation(record);
    EXPECT_TRUE(canvas.Crosses(QRectF(389, 250 - 3 * 25 - 1, 2, 3)));
    EXPECT_FALSE(canvas.Crosses(QRectF(392, 0, 208, 500)));
}

TEST(ImplicitCurves, TipsCloseOnBothHalvesWhenAColumnMeetsTheTip) {
    // 600 x 500 over -10..10: columns every 2/30 of a unit, one of them on the tip at x = 3 with a
    // single root there that both halves of the circle must reach
    const CurveRig rig(-10, 10, -10, 10, 98, 600, 500);
    const RecordingCanvas canvas = rig.Equation("x^2+y^2=9", zSolvedFor::SolvedImplicit);
    const int tip = 300 + 3 * 30;
    for (int row = 250 - 12; row <= 250 + 12; ++row) {
        EXPECT_TRUE(canvas.Crosses(QRectF(tip - 8, row, 10, 1))) << row;
        EXPECT_TRUE(canvas.Crosses(QRectF(600 - tip - 2, row, 10, 1))) << row;
    }
}

TEST(ImplicitCurves, BranchesLeavingTheViewReachItsEdge) {
    // x*y = 1 crosses the top edge at x = 0.1 and the bottom one at x = -0.1, between two columns
    // (every 0.078125): the first column in view has its root at y = 6.4, row 92
    const RecordingCanvas canvas = WidgetView().Equation("x*y=1", zSolvedFor::SolvedImplicit);
    for (int row = 0; row <= 92; ++row) {
        EXPECT_TRUE(canvas.Crosses(QRectF(static_cast<int>(Column(0.1)) - 4, row, 9, 1))) << row;
        EXPECT_TRUE(canvas.Crosses(QRectF(static_cast<int>(Column(-0.1)) - 4, 511 - row, 9, 1))) << row;
    }
    // nothing strays into the empty quadrants
    EXPECT_FALSE(canvas.Crosses(QRectF(Column(-9), Row(9), 8 * 25.6, 8 * 25.6)));
    EXPECT_FALSE(canvas.Crosses(QRectF(Column(1), Row(-1), 8 * 25.6, 8 * 25.6)));
}

TEST(ImplicitCurves, ArmsCrossingNearAnEdgeDrawNothingAwayFromTheCurve) {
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
        const RecordingCanvas canvas = WidgetView().Equation(c.text, zSolvedFor::SolvedImplicit);
        for (const QLineF& piece : canvas.Pieces()) {
            // every half pixel along the piece within the picture: the curve passes within three
            // pixels, f changes sign over the box round the point
            const int steps = static_cast<int>(std::ceil(piece.length() * 2)) + 1;
            for (int k = 0; k <= steps; ++k) {
                const QPointF p = piece.pointAt(static_cast<double>(k) / steps);
                if (p.x() < 0 || p.y() < 0 || p.x() > 512 || p.y() > 512) continue;
                bool negative = false;
                bool positive = false;
                for (int i = -3; i <= 3; i += 3) {
                    for (int j = -3; j <= 3; j += 3) {
                        const double v = c.f((p.x() + i - 256) / 25.6, (256 - p.y() - j) / 25.6);
                        negative = negative || v <= 0;
                        positive = positive || v >= 0;
                    }
                }
                ASSERT_TRUE(negative && positive) << c.text.toStdString() << " at " << p.x() << "," << p.y();
            }
        }
        if (c.edgeRow < 0) continue;
        for (double x : {-0.5, 0.5}) {
            EXPECT_TRUE(canvas.Crosses(QRectF(Column(x) - 3, c.edgeRow, 7, 1)))
                << c.text.toStdString() << " " << x;
        }
    }
}

TEST(ImplicitCurves, CrossingsBetweenColumnsAreJoinedAtLowQuality) {
    // Quality 50 puts the columns 26 pixels apart; where two arms of sin(x)=cos(y) cross between two
    // columns, the column half-way touches the curve without crossing it. The arms still meet.
    WidgetView rig(50);
    rig.settings.thickness = 1;
    const RecordingCanvas canvas = rig.Equation("sin(x)=cos(y)", zSolvedFor::SolvedImplicit);
    const double pi = std::numbers::pi;
    for (const double x : {pi / 2, 5 * pi / 2}) {
        for (const double y : {-2 * pi, 0.0, 2 * pi}) {
            EXPECT_TRUE(canvas.Near(At(x, y), 2)) << x << "," << y;
            // and each of the four arms runs into it from ten pixels away
            for (const double dx : {-10.0, 10.0}) {
                for (const double dy : {-10.0, 10.0})
                    EXPECT_TRUE(canvas.Near(At(x, y) + QPointF(dx, dy), 3)) << x << "," << y;
            }
        }
    }
}

TEST(ImplicitCurves, WithoutOneEqualsSignDrawNothing) {
    const WidgetView rig;
    EXPECT_TRUE(rig.Equation("x^2+y^2", zSolvedFor::SolvedImplicit).strokes.empty());
    EXPECT_EQ(rig.finished, 1);
}

TEST(ExplicitCurves, NoCurveReadsTheVariablesOfTheCurvesBeforeIt) {
    // y>x^2 as a curve of x reads y, which no one sets for it: it draws nothing, whatever was drawn
    // before it (a curve with a condition on y, an implicit curve, a polar one).
    const std::vector<std::pair<QString, zSolvedFor>> before = {
        {"y=x;y>-20", zSolvedFor::SolvedForY},
        {"x^2+y^2=100", zSolvedFor::SolvedImplicit},
        {"r=3", zSolvedFor::SolvedPolar},
        {"x=y;y<5", zSolvedFor::SolvedForX},
    };
    const WidgetView rig;
    for (const auto& [text, kind] : before) {
        plot::EquationRecord first = CurveRig::EquationOf(text, kind);
        first.EqColor = kGreenInk;
        const RecordingCanvas canvas = rig.Draw([&](plot::PlotRender& render, plot::CurveCanvas& on) {
            plot::DrawEquation(render, first, on);
            plot::DrawEquation(render, CurveRig::EquationOf("y>x^2"), on);
        });
        EXPECT_FALSE(canvas.Only(kGreenInk).strokes.empty()) << text.toStdString();
        EXPECT_TRUE(canvas.Only(kRedInk).strokes.empty()) << text.toStdString();
    }
    // a curve that reads only its own variable still draws after them
    const RecordingCanvas canvas = rig.Draw([&](plot::PlotRender& render, plot::CurveCanvas& on) {
        plot::DrawEquation(render, CurveRig::EquationOf("y=x;y>-20"), on);
        plot::DrawEquation(render, CurveRig::EquationOf("y>x^2"), on);
        plot::DrawEquation(render, CurveRig::EquationOf("y=x^2/10"), on);
    });
    EXPECT_TRUE(canvas.Near(At(5, 2.5), 3));
}

}  // namespace

// y=log(x) is the base-10 logarithm: through (10, 1) and (1, 0), on the curve of log10 and off ln's.
TEST(ExplicitCurves, LogIsDrawnInBaseTen) {
    const CurveRig rig(0, 20, -3, 3, 90);  // 20 pixels per unit across, 50 up
    const auto pixel = [](double x, double y) { return QPointF(x * 20, (3 - y) * 50); };
    const RecordingCanvas log = rig.Equation("y=log(x)");
    EXPECT_TRUE(log.Near(pixel(10, 1), 1.5));
    EXPECT_TRUE(log.Near(pixel(1, 0), 1.5));
    EXPECT_FALSE(log.Near(pixel(10, std::log(10.0)), 10));
    EXPECT_EQ(log.strokes, rig.Equation("y=log10(x)").strokes);
    EXPECT_TRUE(rig.Equation("y=ln(x)").Near(pixel(10, std::log(10.0)), 1.5));
}
