#include "tests/plot/curves/curverig.h"
#include "tests/plot/curves/strokeink.h"
#include "tests/support/curveink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace {

// Implicit curves drawn at each quality, on several sizes and ranges (ones whose columns and rows
// fall on the crossings and ones whose do not): the ink follows every point of the curve without a
// gap, tips and edges included, and nothing is drawn away from it, so two arms crossing make an X
// and never two Vs. The strokes are a pixel wide; their centre lines are checked.
struct ImplicitCurvesAtQuality : testing::TestWithParam<int> {
    RecordingCanvas Draw(const PictureRange& picture, const QString& text) const {
        const plot::ViewRange& r = picture.range;
        const CurveRig rig(r.xMin, r.xMax, r.yMin, r.yMax, GetParam(), picture.width, picture.height);
        return rig.Equation(text, zSolvedFor::SolvedImplicit);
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
        {{-10, 10, -10, 10}, 512, 512},
        {{-10, 10, -10, 10}, 756, 614},
        {{-9.987, 10.013, -10.021, 9.979}, 600, 430},
        // a column a tenth of a pixel from x = 0 (at quality 98) and y = 0 half-way between two rows
        {{-10 + 0.1 * 20 / 512, 10 + 0.1 * 20 / 512, -10 - 0.5 * 20 / 512, 10 - 0.5 * 20 / 512}, 512, 512},
    };
    for (const PictureRange& picture : pictures) {
        for (const Case& c : cases) {
            const RecordingCanvas canvas = Draw(picture, c.text);
            const QSizeF size(picture.width, picture.height);
            const auto away = [&](QPointF p) { return PixelDistance(picture, c.lines, p) > 1.0; };
            if (const auto stray = StrayStroke(canvas, size, away))
                ADD_FAILURE() << Where(c.text, picture) << *stray;
            if (const auto gap = GapInStrokes(canvas, size, PointsAlong(picture, c.lines), 1.5))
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
        {{-10, 10, -10, 10}, 512, 512},
        {{-3.1, 3.2, -2.3, 2.1}, 600, 430},
    };
    for (const PictureRange& picture : pictures) {
        for (const Case& c : cases) {
            const RecordingCanvas canvas = Draw(picture, c.text);
            const QSizeF size(picture.width, picture.height);
            // away: the curve passes nowhere within two pixels, f keeps its sign over the square
            const auto away = [&](QPointF p) { return NoZeroNear(picture, c.f, p); };
            if (const auto stray = StrayStroke(canvas, size, away))
                ADD_FAILURE() << Where(c.text, picture) << *stray;
            std::vector<QPointF> points;
            for (const QPointF& w : c.points())
                points.push_back(picture.ToPixel(w.x(), w.y()));
            if (const auto gap = GapInStrokes(canvas, size, points, 1.5))
                ADD_FAILURE() << Where(c.text, picture) << *gap;
        }
    }
}

TEST_P(ImplicitCurvesAtQuality, PolesAreNeverDrawn) {
    // The sign changes across a pole as across the curve; only the curve is drawn.
    const PictureRange picture{{-10, 10, -10, 10}, 512, 512};
    EXPECT_TRUE(Draw(picture, "1/(x-y)=0").strokes.empty()) << Where("1/(x-y)=0", picture);
    // tan(x*y)=1 where x*y = pi/4 + k*pi; its poles lie half-way between
    const RecordingCanvas canvas = Draw(picture, "tan(x*y)=1");
    const auto away = [&](QPointF p) {
        return NoZeroNear(
            picture, [](double x, double y) { return std::sin(x * y - std::numbers::pi / 4); }, p);
    };
    if (const auto stray = StrayStroke(canvas, QSizeF(512, 512), away))
        ADD_FAILURE() << Where("tan(x*y)=1", picture) << *stray;
}

TEST(ImplicitConditions, HoldAtEachPointOfTheCurve) {
    // A condition on y keeps the part of the curve where it holds, as one on x does.
    const CurveRig rig(-10, 10, -10, 10, 90, 512, 512);
    RecordingCanvas canvas = rig.Equation("x^2+y^2=49;y>1", zSolvedFor::SolvedImplicit);
    EXPECT_TRUE(canvas.Near(At(0, 7), 2.5));
    EXPECT_TRUE(canvas.Near(At(-6.9, 1.2), 2.5));
    EXPECT_FALSE(canvas.Crosses(QRectF(0, At(0, 1).y() + 2, 512, 512)));
    canvas = rig.Equation("x^2+y^2=16;x>0", zSolvedFor::SolvedImplicit);
    EXPECT_TRUE(canvas.Near(At(4, 0), 2.5));
    EXPECT_TRUE(canvas.Near(At(0.3, -4), 2.5));
    EXPECT_FALSE(canvas.Crosses(QRectF(0, 0, At(0, 0).x() - 1, 512)));
}

INSTANTIATE_TEST_SUITE_P(Qualities, ImplicitCurvesAtQuality, testing::Values(20, 60, 90, 98));

}  // namespace
