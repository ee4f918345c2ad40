#include "plot/plot.h"
#include "tests/support/curveink.h"
#include "tests/support/curvepixels.h"
#include "tests/support/plotpixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace {

constexpr double kRed = 255;  // OLE colour

// Implicit curves drawn at each quality, on several sizes and ranges (ones whose columns and rows
// fall on the crossings and ones whose do not): the ink follows every point of the curve without a
// gap, tips and edges included, and nothing is drawn away from it, so two arms crossing make an X
// and never two Vs.
struct ImplicitCurvesAtQuality : testing::TestWithParam<int> {
    Plot plot;
    ImplicitCurvesAtQuality() {
        ShowCurvesOnly(plot);
        plot.setPlotThickness(1);
        plot.setQuality(static_cast<std::int16_t>(GetParam()));
    }
    QImage Draw(const PictureRange& picture, const QString& text) {
        plot.resize(picture.width, picture.height);
        plot.SetRange(picture.xMin, picture.xMax, picture.yMin, picture.yMax);
        plot.ClearEquations(true);
        plot.AddEquation(1, text, kRed, false, zSolvedFor::SolvedImplicit);
        EXPECT_TRUE(plot.RePlot());
        return plot.Picture();
    }
    std::string Where(const QString& text, const PictureRange& picture) const {
        return text.toStdString() + " at quality " + std::to_string(GetParam()) + " on " +
               std::to_string(picture.width) + "x" + std::to_string(picture.height) + ": ";
    }
};

TEST_P(ImplicitCurvesAtQuality, CrossingArmsAreDrawnWholeAndNothingElse) {
    struct Case {
        QString text;
        std::vector<StraightLine> lines;
    };
    const std::vector<Case> cases = {
        {"sin(x)=cos(y)", SineCosineLines()},
        {"(y-9.5)^2=x^2", {{0, 9.5, 1, 1}, {0, 9.5, 1, -1}}},
        {"(y+9.5)^2=x^2", {{0, -9.5, 1, 1}, {0, -9.5, 1, -1}}},
        {"x*y=0", {{0, 0, 1, 0}, {0, 0, 0, 1}}},
        {"(x^2-y^2)=0", {{0, 0, 1, 1}, {0, 0, 1, -1}}},
        {"(y-x/2-1)*(y+2*x-3.3)=0", {{0, 1, 2, 1}, {0, 3.3, 1, -2}}},
    };
    const std::vector<PictureRange> pictures = {
        {-10, 10, -10, 10, 512, 512},
        {-10, 10, -10, 10, 756, 614},
        {-9.987, 10.013, -10.021, 9.979, 600, 430},
        // a column a tenth of a pixel from x = 0 (at quality 98) and y = 0 half-way between two rows
        {-10 + 0.1 * 20 / 512, 10 + 0.1 * 20 / 512, -10 - 0.5 * 20 / 512, 10 - 0.5 * 20 / 512, 512, 512},
    };
    for (const PictureRange& picture : pictures) {
        for (const Case& c : cases) {
            const QImage image = Draw(picture, c.text);
            const auto away = [&](QPointF p) { return PixelDistance(picture, c.lines, p) > 2.0; };
            if (const auto stray = StrayInk(image, away)) ADD_FAILURE() << Where(c.text, picture) << *stray;
            if (const auto gap = GapInInk(image, PointsAlong(picture, c.lines), 1.5))
                ADD_FAILURE() << Where(c.text, picture) << *gap;
        }
    }
}

TEST_P(ImplicitCurvesAtQuality, CurvedCurvesKeepToTheirShapeAndCloseTheirTips) {
    using Implicit = std::function<double(double, double)>;
    using Points = std::function<std::vector<QPointF>()>;  // world points all along the curve
    const auto sampled = [](double from, double to, const std::function<QPointF(double)>& at) {
        std::vector<QPointF> points;
        for (int i = 0; i <= 4000; ++i)
            points.push_back(at(from + (to - from) * i / 4000));
        return points;
    };
    const double pi = std::numbers::pi;
    const auto circle = [&](double cx, double cy, double r) {
        return sampled(0, 2 * pi,
                       [=](double t) { return QPointF(cx + r * std::cos(t), cy + r * std::sin(t)); });
    };
    struct Case {
        QString text;
        Implicit f;
        Points points;
    };
    const std::vector<Case> cases = {
        {"x^2+y^2=4", [](double x, double y) { return x * x + y * y - 4; }, [&] { return circle(0, 0, 2); }},
        {"((x-3)^2+y^2-4)*((x+3)^2+y^2-4)=0",
         [](double x, double y) { return ((x - 3) * (x - 3) + y * y - 4) * ((x + 3) * (x + 3) + y * y - 4); },
         [&] {
             std::vector<QPointF> points = circle(3, 0, 2);
             for (const QPointF& p : circle(-3, 0, 2))
                 points.push_back(p);
             return points;
         }},
        {"(x^2+(y-3)^2-4)*(x^2+(y+3)^2-4)=0",
         [](double x, double y) { return (x * x + (y - 3) * (y - 3) - 4) * (x * x + (y + 3) * (y + 3) - 4); },
         [&] {
             std::vector<QPointF> points = circle(0, 3, 2);
             for (const QPointF& p : circle(0, -3, 2))
                 points.push_back(p);
             return points;
         }},
        {"x*y=1", [](double x, double y) { return x * y - 1; },
         [&] {
             std::vector<QPointF> points;
             for (const double sign : {-1.0, 1.0}) {
                 for (const QPointF& p :
                      sampled(0.05, 1, [&](double t) { return QPointF(sign * t, sign / t); }))
                     points.push_back(p);
                 for (const QPointF& p :
                      sampled(1, 20, [&](double t) { return QPointF(sign * t, sign / t); }))
                     points.push_back(p);
             }
             return points;
         }},
        {"(x^2+y^2)^2=8*(x^2-y^2)",
         [](double x, double y) { return (x * x + y * y) * (x * x + y * y) - 8 * (x * x - y * y); },
         [&] {
             return sampled(0, 2 * pi, [](double t) {
                 // Bernoulli's lemniscate with a = 2 as a closed curve of t
                 const double d = 1 + std::sin(t) * std::sin(t);
                 return QPointF(2 * std::sqrt(2.0) * std::cos(t) / d,
                                2 * std::sqrt(2.0) * std::sin(t) * std::cos(t) / d);
             });
         }},
    };
    const std::vector<PictureRange> pictures = {
        {-10, 10, -10, 10, 512, 512},
        {-3.1, 3.2, -2.3, 2.1, 600, 430},
    };
    for (const PictureRange& picture : pictures) {
        for (const Case& c : cases) {
            const QImage image = Draw(picture, c.text);
            // away: the curve passes nowhere within two pixels, f keeps its sign over the square
            const auto away = [&](QPointF p) { return NoZeroNear(picture, c.f, p); };
            if (const auto stray = StrayInk(image, away)) ADD_FAILURE() << Where(c.text, picture) << *stray;
            std::vector<QPointF> points;
            for (const QPointF& w : c.points())
                points.push_back(picture.ToPixel(w.x(), w.y()));
            if (const auto gap = GapInInk(image, points, 1.5))
                ADD_FAILURE() << Where(c.text, picture) << *gap;
        }
    }
}

TEST_P(ImplicitCurvesAtQuality, PolesAreNeverDrawn) {
    // The sign changes across a pole as across the curve; only the curve is drawn.
    const PictureRange picture{-10, 10, -10, 10, 512, 512};
    QImage image = Draw(picture, "1/(x-y)=0");
    EXPECT_FALSE(AnyIn(image, image.rect(), IsReddish)) << Where("1/(x-y)=0", picture);
    // tan(x*y)=1 where x*y = pi/4 + k*pi; its poles lie half-way between
    image = Draw(picture, "tan(x*y)=1");
    const auto away = [&](QPointF p) {
        return NoZeroNear(
            picture, [](double x, double y) { return std::sin(x * y - std::numbers::pi / 4); }, p);
    };
    if (const auto stray = StrayInk(image, away)) ADD_FAILURE() << Where("tan(x*y)=1", picture) << *stray;
}

TEST(ImplicitConditions, HoldAtEachPointOfTheCurve) {
    // A condition on y keeps the part of the curve where it holds, as one on x does.
    Plot plot;
    ShowCurvesOnly(plot);
    plot.setQuality(90);
    plot.AddEquation(1, "x^2+y^2=49;y>1", kRed, false, zSolvedFor::SolvedImplicit);
    ASSERT_TRUE(plot.RePlot());
    QImage image = plot.Picture();
    EXPECT_TRUE(AnyIn(image, Around(Column(0), Row(7)), IsReddish));
    EXPECT_TRUE(AnyIn(image, Around(Column(-6.9), Row(1.2)), IsReddish));
    EXPECT_FALSE(AnyIn(image, QRect(0, static_cast<int>(Row(1)) + 2, 512, 512), IsReddish));
    plot.ClearEquations(true);
    plot.AddEquation(1, "x^2+y^2=16;x>0", kRed, false, zSolvedFor::SolvedImplicit);
    ASSERT_TRUE(plot.RePlot());
    image = plot.Picture();
    EXPECT_TRUE(AnyIn(image, Around(Column(4), Row(0)), IsReddish));
    EXPECT_TRUE(AnyIn(image, Around(Column(0.3), Row(-4)), IsReddish));
    EXPECT_FALSE(AnyIn(image, QRect(0, 0, static_cast<int>(Column(0)) - 1, 512), IsReddish));
}

INSTANTIATE_TEST_SUITE_P(Qualities, ImplicitCurvesAtQuality, testing::Values(20, 60, 90, 98));

}  // namespace
