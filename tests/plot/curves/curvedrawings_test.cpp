#include "plot/plot.h"
#include "tests/support/curvepixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace {

constexpr double kRed = 255;      // OLE colours
constexpr double kGreen = 65280;  // 0x00FF00
constexpr double kTwoPi = 6.28318530717959;

// A stroke of the integral in full red (antialiased strokes one pixel apart blend to 0.75).
bool IsStroke(const QColor& c) {
    return c.red() > 240 && c.green() < 150 && c.blue() < 150;
}
bool IsDarkRed(const QColor& c) {
    return c.red() > 70 && c.red() < 200 && c.green() < 40 && c.blue() < 40;
}
// Half-opaque green over white, denser where strokes overlap.
bool IsTint(const QColor& c) {
    return c.green() > 200 && c.red() < 200 && c.red() > 20 && c.blue() < 200;
}
bool IsPink(const QColor& c) {
    return c.red() > 200 && c.green() > 60 && c.green() < 200 && c.blue() > 60;
}
bool IsBlue(const QColor& c) {
    return c.blue() > 200 && c.red() < 60 && c.green() < 60;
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

TEST_F(DrawingTest, IntegralBoundsOutsideTheView) {
    QImage image = Integral("x^2", -30, 30);
    EXPECT_TRUE(IsRed(image.pixelColor(Column(-9), Row(5))));  // strokes across the whole width
    EXPECT_NEAR(lastProgress, 100, 0.5);
    image = Integral("x^2", -30, -20);
    EXPECT_FALSE(AnyIn(image, image.rect(), IsStroke));  // bounds left of the view: no strokes, no error
    EXPECT_TRUE(AnyIn(image, Around(Column(2), Row(4), 1), IsDarkRed));
    image = Integral("x^2", 2, 1);  // min above max: the curve alone
    EXPECT_FALSE(AnyIn(image, image.rect(), IsStroke));
}

TEST_F(DrawingTest, IntegralBetweenTwoCurves) {
    const QImage image = Integral("x", 0, 1, true, "x^2");
    EXPECT_TRUE(IsRed(image.pixelColor(Column(0.5), Row(0.375))));
    EXPECT_TRUE(IsWhite(image.pixelColor(Column(1.5), Row(1.9))));  // beyond the upper bound
    EXPECT_TRUE(AnyIn(image, Around(Column(-2), Row(-2), 1), IsDarkRed));
    EXPECT_TRUE(AnyIn(image, Around(Column(-2), Row(4), 1), IsDarkRed));
    EXPECT_EQ(finished, 3);
    EXPECT_EQ(Integral("x", 0, 1, true, "y=x^2"), image);
}

TEST_F(DrawingTest, ParametricCircleInBothModes) {
    plot.SetRange(-2, 2, -2, 2);  // 128 pixels per unit
    plot.AddParametric("cos(t)", "sin(t)", 0, kTwoPi, ParaType::Cartesian, kRed);
    QImage image = Render();
    for (double a = 0.3; a < kTwoPi; a += 0.7) {
        EXPECT_TRUE(
            AnyIn(image, QRect(256 + 128 * std::cos(a) - 1, 256 - 128 * std::sin(a) - 1, 3, 3), IsRed))
            << a;
    }
    EXPECT_FALSE(AnyIn(image, QRect(200, 200, 112, 112), IsRed));
    EXPECT_EQ(progress, 403);  // steps of 2 pixels' worth of x: 2/128
    EXPECT_EQ(finished, 1);

    plot.AddParametric("1", "t", 0, kTwoPi, ParaType::Polar, kRed);
    image = Render();
    for (double a = 0.3; a < kTwoPi; a += 0.7) {
        EXPECT_TRUE(
            AnyIn(image, QRect(256 + 128 * std::cos(a) - 1, 256 - 128 * std::sin(a) - 1, 3, 3), IsRed))
            << a;
    }
    EXPECT_EQ(progress, 805);  // twice as dense
}

TEST_F(DrawingTest, ParametricCurveRunsToTheEndOfItsRangeOfT) {
    // At Quality 20 the steps of t are about 0.32, and the last falls 0.2 short of a full turn.
    plot.setQuality(20);
    plot.SetRange(-2, 2, -2, 2);
    plot.AddParametric("cos(t)", "sin(t)", 0, kTwoPi, ParaType::Cartesian, kRed);
    const QImage image = Render();
    const double a = -0.1;  // on the last stretch, closing the circle
    EXPECT_TRUE(AnyIn(image, QRect(256 + 128 * std::cos(a) - 2, 256 - 128 * std::sin(a) - 2, 5, 5), IsRed));
}

TEST_F(DrawingTest, ParametricSparesFunctionNames) {
    plot.AddParametric("t", "tan(t)/2+sqrt(t*t)", -1, 1, ParaType::Cartesian, kRed);
    const QImage image = Render();
    EXPECT_TRUE(AnyIn(image, Around(Column(0.5), Row(std::tan(0.5) / 2 + 0.5), 1), IsRed));
}

TEST_F(DrawingTest, ParametricAxesLieOverTheCurve) {
    plot.setShowAxis(true);
    plot.SetRange(-2, 2, -2, 2);
    plot.AddParametric("cos(t)", "sin(t)", 0, kTwoPi, ParaType::Cartesian, kRed);
    const QImage image = Render();
    EXPECT_TRUE(IsBlue(image.pixelColor(256, 128)));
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

TEST_F(DrawingTest, SingleInequalityShadesItsSideWithItsBoundary) {
    struct Case {
        QString text;
        bool above;
        bool dashed;
    };
    const Case cases[] = {{"y>x", true, true},    {"y>=x", true, false}, {"y<x", false, true},
                          {"y=<x", false, false}, {"y=>x", true, false}, {"y<=x", false, false}};
    for (const Case& c : cases) {
        plot.AddInequalityEquation(c.text, kRed, kGreen);
        const QImage image = Render();
        const QPoint above(Column(-5), Row(5));
        const QPoint below(Column(5), Row(-5));
        EXPECT_EQ(IsTint(image.pixelColor(above)), c.above) << c.text.toStdString();
        EXPECT_EQ(IsTint(image.pixelColor(below)), !c.above) << c.text.toStdString();
        // along the boundary: dashes leave gaps painted in the background colour
        int gaps = 0;
        for (int x = 20; x < 490; ++x)
            gaps += !AnyIn(image, QRect(x, 511 - x - 1, 1, 3), IsRed);
        EXPECT_EQ(gaps > 100, c.dashed) << c.text.toStdString() << " gaps " << gaps;
        EXPECT_EQ(finished, 2);  // the boundary and the shading
    }
}

TEST_F(DrawingTest, DoubleInequalities) {
    plot.AddInequalityEquation("y>x^2-4", kRed, kGreen, true, "y<4-x^2");
    QImage image = Render();
    EXPECT_TRUE(IsTint(image.pixelColor(Column(0), Row(0))));
    EXPECT_FALSE(IsTint(image.pixelColor(Column(0), Row(6))));
    EXPECT_FALSE(IsTint(image.pixelColor(Column(3), Row(0))));            // the upper parabola is below there
    EXPECT_TRUE(AnyIn(image, Around(Column(3.5), Row(8.25), 1), IsRed));  // first boundary
    EXPECT_TRUE(AnyIn(image, Around(Column(3.5), Row(-8.25), 1), IsPink));  // second, lightened
    EXPECT_EQ(finished, 3);

    plot.AddInequalityEquation("y<x", kRed, kGreen, true, "y<-x");
    image = Render();
    EXPECT_TRUE(IsTint(image.pixelColor(Column(0), Row(-5))));
    EXPECT_TRUE(IsTint(image.pixelColor(Column(0), 510)));
    EXPECT_FALSE(IsTint(image.pixelColor(Column(0), Row(1))));
    EXPECT_FALSE(IsTint(image.pixelColor(Column(5), Row(0))));

    plot.AddInequalityEquation("y>x", kRed, kGreen, true, "y>-x");
    image = Render();
    EXPECT_TRUE(IsTint(image.pixelColor(Column(0), Row(5))));
    EXPECT_TRUE(IsTint(image.pixelColor(Column(0), 1)));
    EXPECT_FALSE(IsTint(image.pixelColor(Column(0), Row(-1))));
}

TEST_F(DrawingTest, InequalityTintIsUniformAndStopsAtItsBoundaries) {
    // Away from the boundaries every pixel of the region has one and the same tint at every quality,
    // without stripes, and no pixel outside it is tinted, however steeply a boundary leaves the view.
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
    const QColor tint(128, 255, 128);  // half-opaque green over white
    for (const Case& c : cases) {
        for (int quality : {50, 100}) {
            plot.setQuality(static_cast<std::int16_t>(quality));
            plot.AddInequalityEquation(c.text, kRed, kGreen, !c.text2.isEmpty(), c.text2);
            const QImage image = Render();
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
                    const QColor pixel = image.pixelColor(column, row);
                    // a boundary drawn at a coarse quality may pass a little off the true one: its
                    // ink is red, over the tint or over white
                    const bool ink = pixel.red() > tint.red() + 2 && pixel.blue() < pixel.red() - 2;
                    const bool asTint = std::abs(pixel.red() - tint.red()) <= 1 && pixel.green() == 255 &&
                                        std::abs(pixel.blue() - tint.blue()) <= 1;
                    const bool untinted = pixel.green() <= pixel.red() + 2;
                    ASSERT_TRUE(inside == 9 ? asTint || ink : untinted)
                        << c.text.toStdString() << " " << c.text2.toStdString() << " quality " << quality
                        << " at " << column << "," << row << ": " << pixel.name().toStdString();
                    tinted += inside == 9;
                }
            }
            EXPECT_GT(tinted, 5000) << c.text.toStdString();
        }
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

TEST_F(DrawingTest, InequalityAxesLieOverTheShading) {
    plot.setShowAxis(true);
    plot.AddInequalityEquation("y>x", kRed, kGreen);
    const QImage image = Render();
    EXPECT_TRUE(IsBlue(image.pixelColor(256, 100)));
}

TEST_F(DrawingTest, FailedEvaluationsCountAsZero) {
    // sqrt(x) fails left of 0: the shading runs to the row of y = 0 there
    plot.AddInequalityEquation("y>sqrt(x)", kRed, kGreen);
    const QImage image = Render();
    EXPECT_TRUE(IsTint(image.pixelColor(Column(-5), Row(1))));
    EXPECT_FALSE(IsTint(image.pixelColor(Column(-5), Row(-1))));
}

}  // namespace
