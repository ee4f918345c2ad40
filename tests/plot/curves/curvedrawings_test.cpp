#include "plot/plot.h"
#include "tests/plot/curves/curverig.h"
#include "tests/support/curvepixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <vector>

namespace {

constexpr double kRed = 255;      // OLE colours
constexpr double kGreen = 65280;  // 0x00FF00
constexpr double kTwoPi = 6.28318530717959;

bool IsDarkRed(const QColor& c) {
    return c.red() > 70 && c.red() < 200 && c.green() < 40 && c.blue() < 40;
}

struct DrawingTest : testing::Test {
    Plot plot;
    int progress = 0;
    int finished = 0;
    double lastProgress = 0;
    DrawingTest() {
        ShowCurvesOnly(plot);
        plot.setPlotThickness(3);
        QObject::connect(&plot, &Plot::PlottingProgress, [this](double p) {
            ++progress;
            lastProgress = p;
        });
        QObject::connect(&plot, &Plot::FinishPloting, [this] { ++finished; });
    }
    QImage Render() {
        progress = finished = 0;
        EXPECT_TRUE(plot.RePlot());
        return plot.Picture();
    }
    QImage Integral(const QString& text, double min, double max, bool two = false,
                    const QString& text2 = {}) {
        plot.ClearEquations(true, true, true, true, true);
        plot.AddIntegral(text, min, max, kRed, two, text2);
        plot.setPlotType(LastType::yFunction);
        plot.setShowIntegral(true);
        return Render();
    }
};

TEST_F(DrawingTest, IntegralStrokesOnlyWithinItsBoundsThenTheDarkenedCurve) {
    const QImage image = Integral("y=x^2", 0, 2);
    EXPECT_TRUE(IsRed(image.pixelColor(Column(1), Row(0.5))));
    EXPECT_TRUE(IsRed(image.pixelColor(Column(1.9), Row(2))));
    EXPECT_TRUE(IsWhite(image.pixelColor(Column(-1), Row(0.5))));  // left of the lower bound
    EXPECT_TRUE(IsWhite(image.pixelColor(Column(2.5), Row(2))));   // right of the upper bound
    EXPECT_TRUE(IsWhite(image.pixelColor(Column(1), Row(2))));     // above the curve
    // the parabola over the whole width in the darkened colour
    EXPECT_TRUE(AnyIn(image, Around(Column(-2), Row(4), 1), IsDarkRed));
    EXPECT_TRUE(AnyIn(image, Around(Column(3), Row(9), 1), IsDarkRed));
    // samples from the lower bound to the right edge: 257; the curve's own 257; two finishes
    EXPECT_EQ(progress, 257 + 257);
    EXPECT_EQ(finished, 2);
}

TEST_F(DrawingTest, ParametricCurveLiesOverTheAxes) {
    plot.setShowAxis(true);
    plot.SetRange(-2, 2, -2, 2);
    plot.AddParametric("cos(t)", "sin(t)", 0, kTwoPi, ParaType::Cartesian, kRed);
    const QImage image = Render();
    EXPECT_TRUE(IsRed(image.pixelColor(256, 128)));
}

TEST_F(DrawingTest, ParametricWithoutARangeOfTIsOnePointAndEnds) {
    plot.AddParametric("cos(t)", "sin(t)", 1, 1, ParaType::Cartesian, kRed);
    Render();
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(lastProgress, 100);
    EXPECT_EQ(finished, 1);
    plot.AddParametric("cos(t)", "sin(t)", 2, 1, ParaType::Polar, kRed);
    Render();
    EXPECT_EQ(progress, 0);
    EXPECT_EQ(finished, 1);
}

TEST_F(DrawingTest, ParametricSamplesStayBounded) {
    plot.SetRange(-1e-6, 1e-6, -1e-6, 1e-6);
    plot.AddParametric("cos(t)", "sin(t)", 0, kTwoPi, ParaType::Cartesian, kRed);
    Render();
    EXPECT_LE(progress, 8 * 512 + 1);
    plot.AddParametric("1", "t", 0, kTwoPi, ParaType::Polar, kRed);
    Render();
    EXPECT_LE(progress, 8 * 512 + 1);
    for (int quality : {102, 200, 0}) {
        plot.SetRange(-2, 2, -2, 2);
        plot.setQuality(static_cast<std::int16_t>(quality));
        Render();
        EXPECT_EQ(finished, 1) << quality;
        EXPECT_GT(progress, 0) << quality;
    }
}

TEST_F(DrawingTest, InequalityStepFromQuality) {
    plot.AddInequalityEquation("y>=x", kRed, kGreen);
    // the shading's own samples: the events before the boundary's progress starts again
    std::vector<double> values;
    QObject::connect(&plot, &Plot::PlottingProgress, [&](double p) { values.push_back(p); });
    const auto shadingSamples = [&](int quality) {
        plot.setQuality(static_cast<std::int16_t>(quality));
        values.clear();
        Render();
        std::size_t n = 1;
        while (n < values.size() && values[n] > values[n - 1])
            ++n;
        return n;
    };
    const int q50 = shadingSamples(50);
    EXPECT_EQ(q50, shadingSamples(94));  // never coarser than 4 pixels
    EXPECT_GT(shadingSamples(100), q50);
    EXPECT_EQ(shadingSamples(150), shadingSamples(100));  // clamped: the loop ends
}

TEST_F(DrawingTest, InequalityShadingLiesOverTheAxes) {
    plot.setShowAxis(true);
    plot.AddInequalityEquation("y>x", kRed, kGreen);
    const QImage image = Render();
    // the axis shows through the shading, tinted by it
    const QColor tinted = image.pixelColor(256, 100);
    EXPECT_GT(tinted.blue(), 100);
    EXPECT_GT(tinted.green(), 100);
    EXPECT_LT(tinted.red(), 60);
}

}  // namespace

// The geometry of integrals, parametric curves and inequalities, on the recording canvas.
namespace {

// A red lightened.
bool IsPinkInk(engine::OleColor c) {
    const int green = static_cast<int>((c >> 8) & 0xFF);
    const int blue = static_cast<int>((c >> 16) & 0xFF);
    return (c & 0xFF) > 200 && green > 60 && green < 200 && blue > 60;
}
bool AnyPink(const std::set<engine::OleColor>& colours) {
    return std::any_of(colours.begin(), colours.end(), IsPinkInk);
}

TEST(Integrals, BoundsOutsideTheView) {
    const WidgetView rig;
    RecordingCanvas canvas = rig.Integral("x^2", -30, 30);
    EXPECT_TRUE(canvas.LineThrough(Column(-9), Row(5)));  // strokes across the whole width
    EXPECT_TRUE(canvas.LineThrough(Column(9), Row(5)));
    ASSERT_FALSE(rig.progresses.empty());
    EXPECT_NEAR(rig.progresses.back(), 100, 0.5);
    canvas = rig.Integral("x^2", -30, -20);
    EXPECT_TRUE(canvas.lines.empty());  // bounds left of the view: no strokes, no error
    EXPECT_TRUE(AnyDarkRed(canvas.ColoursNear(At(2, 4), 2)));
    EXPECT_TRUE(rig.Integral("x^2", 2, 1).lines.empty());  // min above max: the curve alone
}

TEST(Integrals, StrokeEachColumnFromTheCurveToTheAxis) {
    const RecordingCanvas canvas = WidgetView().Integral("y=x^2", 0, 2);
    ASSERT_FALSE(canvas.lines.empty());
    for (const RecordedStroke& line : canvas.lines) {
        const QPointF a = line.points[0];
        const QPointF b = line.points[1];
        EXPECT_EQ(a.x(), b.x());
        EXPECT_GT(a.x(), Column(0));
        EXPECT_LT(a.x(), Column(2));
        const double x = (a.x() - 256) / 25.6;
        EXPECT_NEAR(a.y(), Row(x * x), 1e-6);
        EXPECT_NEAR(b.y(), Row(0), 1e-6);
        EXPECT_EQ(line.width, 1);
        EXPECT_EQ(line.color, kRedInk);
    }
    // one per pixel column
    EXPECT_NEAR(static_cast<double>(canvas.lines.size()), 2 * 25.6, 2);
}

TEST(Integrals, BetweenTwoCurves) {
    const WidgetView rig;
    const RecordingCanvas canvas = rig.Integral("x", 0, 1, "x^2");
    EXPECT_TRUE(canvas.LineThrough(Column(0.5), Row(0.375)));
    EXPECT_FALSE(canvas.LineThrough(Column(1.5), Row(1.9)));  // beyond the upper bound
    for (const RecordedStroke& line : canvas.lines)
        EXPECT_LT(line.points[0].x(), Column(1) + 1);
    EXPECT_TRUE(AnyDarkRed(canvas.ColoursNear(At(-2, -2), 2)));
    EXPECT_TRUE(AnyDarkRed(canvas.ColoursNear(At(-2, 4), 2)));
    EXPECT_EQ(rig.finished, 3);
    const RecordingCanvas withLeftSide = rig.Integral("x", 0, 1, "y=x^2");
    EXPECT_EQ(withLeftSide.lines, canvas.lines);
    EXPECT_EQ(withLeftSide.strokes, canvas.strokes);
}

TEST(ParametricCurves, CircleInBothModes) {
    CurveRig rig(-2, 2, -2, 2, 98, 512, 512);  // 128 pixels per unit
    rig.settings.thickness = 3;
    const auto onCircle = [](const RecordingCanvas& canvas) {
        for (double a = 0.3; a < kTwoPi; a += 0.7) {
            EXPECT_TRUE(canvas.Near({256 + 128 * std::cos(a), 256 - 128 * std::sin(a)}, 1.5)) << a;
        }
        EXPECT_FALSE(canvas.Crosses(QRectF(200, 200, 112, 112)));
    };
    onCircle(rig.Parametric("cos(t)", "sin(t)", 0, kTwoPi, ParaType::Cartesian));
    EXPECT_EQ(rig.progresses.size(), 403u);  // steps of 2 pixels' worth of x: 2/128
    EXPECT_EQ(rig.finished, 1);
    onCircle(rig.Parametric("1", "t", 0, kTwoPi, ParaType::Polar));
    EXPECT_EQ(rig.progresses.size(), 805u);  // twice as dense
}

TEST(ParametricCurves, RunToTheEndOfTheirRangeOfT) {
    // At Quality 20 the steps of t are about 0.32, and the last falls 0.2 short of a full turn.
    const CurveRig rig(-2, 2, -2, 2, 20, 512, 512);
    const double a = -0.1;  // on the last stretch, closing the circle
    EXPECT_TRUE(rig.Parametric("cos(t)", "sin(t)", 0, kTwoPi)
                    .Near({256 + 128 * std::cos(a), 256 - 128 * std::sin(a)}, 1));
}

TEST(ParametricCurves, SpareFunctionNames) {
    const RecordingCanvas canvas = WidgetView().Parametric("t", "tan(t)/2+sqrt(t*t)", -1, 1);
    EXPECT_TRUE(canvas.Near(At(0.5, std::tan(0.5) / 2 + 0.5), 1));
}

// Whether the shading covers the pixel of a world point.
bool Shaded(const RecordingCanvas& canvas, double x, double y) {
    return canvas.TintsAt(static_cast<int>(Column(x)), static_cast<int>(Row(y))) > 0;
}

TEST(Inequalities, SingleOneShadesItsSideWithItsBoundary) {
    struct Case {
        QString text;
        bool above;
        bool dashed;
    };
    const Case cases[] = {{"y>x", true, true},    {"y>=x", true, false}, {"y<x", false, true},
                          {"y=<x", false, false}, {"y=>x", true, false}, {"y<=x", false, false}};
    const WidgetView rig;
    for (const Case& c : cases) {
        const RecordingCanvas canvas = rig.Inequality(c.text);
        ASSERT_EQ(canvas.tints.size(), 1u) << c.text.toStdString();
        EXPECT_EQ(canvas.tints[0].color, 0xFF00u);
        EXPECT_EQ(canvas.tints[0].opacity, 0.5);
        EXPECT_EQ(Shaded(canvas, -5, 5), c.above) << c.text.toStdString();
        EXPECT_EQ(Shaded(canvas, 5, -5), !c.above) << c.text.toStdString();
        // the boundary, dashed with nothing painted in its gaps where the inequality is strict
        EXPECT_TRUE(canvas.Only(kRedInk).Near(At(3, 3), 2)) << c.text.toStdString();
        EXPECT_EQ(canvas.Only(kRedInk).strokes.size() > 1, c.dashed) << c.text.toStdString();
        EXPECT_TRUE(canvas.Only(kWhiteInk).strokes.empty()) << c.text.toStdString();
        EXPECT_EQ(rig.finished, 2);  // the boundary and the shading
    }
}

TEST(Inequalities, Pairs) {
    const WidgetView rig;
    RecordingCanvas canvas = rig.Inequality("y>x^2-4", "y<4-x^2");
    EXPECT_TRUE(Shaded(canvas, 0, 0));
    EXPECT_FALSE(Shaded(canvas, 0, 6));
    EXPECT_FALSE(Shaded(canvas, 3, 0));  // the upper parabola is below there
    EXPECT_EQ(canvas.ColoursNear(At(3.5, 8.25), 2), std::set<engine::OleColor>{kRedInk});  // first boundary
    EXPECT_TRUE(AnyPink(canvas.ColoursNear(At(3.5, -8.25), 2)));  // second, lightened
    EXPECT_EQ(rig.finished, 3);

    canvas = rig.Inequality("y<x", "y<-x");
    EXPECT_TRUE(Shaded(canvas, 0, -5));
    EXPECT_EQ(canvas.TintsAt(static_cast<int>(Column(0)), 510), 1);
    EXPECT_FALSE(Shaded(canvas, 0, 1));
    EXPECT_FALSE(Shaded(canvas, 5, 0));

    canvas = rig.Inequality("y>x", "y>-x");
    EXPECT_TRUE(Shaded(canvas, 0, 5));
    EXPECT_EQ(canvas.TintsAt(static_cast<int>(Column(0)), 1), 1);
    EXPECT_FALSE(Shaded(canvas, 0, -1));
}

TEST(Inequalities, ShadeExactlyTheRegionOnce) {
    // Away from the boundaries every pixel of the region is tinted once at every quality, and no
    // pixel outside it, however steeply a boundary leaves the view.
    struct Case {
        QString text;
        QString text2;  // empty: one inequality
        std::function<bool(double, double)> holds;
    };
    const std::vector<Case> cases = {
        {"y<x^3/20", {}, [](double x, double y) { return y < x * x * x / 20; }},
        {"y>=tan(x)", {}, [](double x, double y) { return y >= std::tan(x); }},
        {"y>x^2-4", "y<4-x^2", [](double x, double y) { return y > x * x - 4 && y < 4 - x * x; }},
        {"y<x", "y<-x", [](double x, double y) { return y < x && y < -x; }},
    };
    for (const Case& c : cases) {
        for (int quality : {50, 100}) {
            const RecordingCanvas canvas = WidgetView(quality).Inequality(c.text, c.text2);
            int tinted = 0;
            for (int row = 0; row < 512; ++row) {
                for (int column = 0; column < 512; ++column) {
                    // the relation at the pixel and three pixels round it
                    int inside = 0;
                    for (int i = -3; i <= 3; i += 3) {
                        for (int j = -3; j <= 3; j += 3)
                            inside += c.holds((column + 0.5 + i - 256) / 25.6, (256 - row - 0.5 - j) / 25.6);
                    }
                    if (inside != 0 && inside != 9) continue;
                    ASSERT_EQ(canvas.TintsAt(column, row), inside == 9 ? 1 : 0)
                        << c.text.toStdString() << " " << c.text2.toStdString() << " quality " << quality
                        << " at " << column << "," << row;
                    tinted += inside == 9;
                }
            }
            EXPECT_GT(tinted, 5000) << c.text.toStdString();
        }
    }
}

TEST(Inequalities, FailedEvaluationsCountAsZero) {
    // sqrt(x) fails left of 0: the shading runs to the row of y = 0 there
    const RecordingCanvas canvas = WidgetView().Inequality("y>sqrt(x)");
    EXPECT_TRUE(Shaded(canvas, -5, 1));
    EXPECT_FALSE(Shaded(canvas, -5, -1));
}

}  // namespace
