#include "tests/plot/curves/curverig.h"

#include <gtest/gtest.h>

#include <QLineF>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

// A formula with jumps, scaled to a view of -r..r both ways: its text, the curve as native code and
// where it jumps.
struct JumpCase {
    std::function<QString(double r)> text;
    std::function<double(double x, double r)> f;
    std::function<std::vector<double>(double r)> jumps;
    // When not 0, the distance between neighbouring jumps (world units): the case is checked only
    // where they lie a sampling step apart or more. Nothing is seen of what lies between two
    // samples, and tan(x) zoomed out far has several poles in every sampling step.
    double spacing = 0;
};

std::vector<double> Multiples(double spacing, double offset, double r) {
    std::vector<double> at;
    for (double k = std::ceil((-r - offset) / spacing); offset + k * spacing <= r; ++k)
        at.push_back(offset + k * spacing);
    return at;
}

QString Number(double v) {
    return QString::number(v, 'g', 17);
}

double Sign(double x) {
    return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
}

const std::vector<JumpCase>& JumpCases() {
    static const std::vector<JumpCase> cases = {
        {[](double) { return QStringLiteral("y=int(x)"); }, [](double x, double) { return std::floor(x); },
         [](double r) { return Multiples(1, 0, r); }},
        {[](double) { return QStringLiteral("y=fix(x)"); }, [](double x, double) { return std::trunc(x); },
         [](double r) { return Multiples(1, 0, r); }},
        {[](double) { return QStringLiteral("y=sgn(x)"); },
         [](double x, double) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); },
         [](double) { return std::vector<double>{0}; }},
        // staircases with treads a tenth of the view: two or more treads fall in a step at low quality
        {[](double r) { return "y=" + Number(r / 5) + "*int(x/" + Number(r / 5) + ")"; },
         [](double x, double r) { return r / 5 * std::floor(x / (r / 5)); },
         [](double r) { return Multiples(r / 5, 0, r); }},
        {[](double r) { return "y=" + Number(r / 4) + "*fix(x/" + Number(r / 8) + ")"; },
         [](double x, double r) { return r / 4 * std::trunc(x / (r / 8)); },
         [](double r) { return Multiples(r / 8, 0, r); }},
        // a sawtooth and a square wave
        {[](double r) { return "y=x-" + Number(r / 3) + "*int(x/" + Number(r / 3) + ")"; },
         [](double x, double r) { return x - r / 3 * std::floor(x / (r / 3)); },
         [](double r) { return Multiples(r / 3, 0, r); }},
        {[](double r) { return "y=" + Number(r / 2) + "*sgn(sin(x*" + Number(7 / r) + "))"; },
         [](double x, double r) {
             const double s = std::sin(x * 7 / r);
             return r / 2 * (s > 0 ? 1.0 : (s < 0 ? -1.0 : 0.0));
         },
         [](double r) { return Multiples(kPi * r / 7, 0, r); }},
        {[](double r) { return "y=" + Number(r / 10) + "*tan(x*" + Number(4 / r) + ")"; },
         [](double x, double r) { return r / 10 * std::tan(x * 4 / r); },
         [](double r) { return Multiples(kPi * r / 4, kPi * r / 8, r); }},
        {[](double) { return QStringLiteral("y=tan(x)"); }, [](double x, double) { return std::tan(x); },
         [](double r) { return Multiples(kPi, kPi / 2, r); }, kPi},
        // a steep line (15 pixels a column) with a riser of a pixel and a half against it and with it
        {[](double r) { return "y=20*x-" + Number(r / 200) + "*sgn(x-" + Number(r / 70) + ")"; },
         [](double x, double r) { return 20 * x - r / 200 * Sign(x - r / 70); },
         [](double r) { return std::vector<double>{r / 70}; }},
        {[](double r) { return "y=20*x+" + Number(r / 200) + "*sgn(x-" + Number(r / 70) + ")"; },
         [](double x, double r) { return 20 * x + r / 200 * Sign(x - r / 70); },
         [](double r) { return std::vector<double>{r / 70}; }},
    };
    return cases;
}

// Whether a piece lies wholly beyond one edge of the picture.
bool Unseen(const QLineF& piece, const CurveRig& rig) {
    const auto beyond = [](double a, double b, double low, double high) {
        return (a < low && b < low) || (a > high && b > high);
    };
    return beyond(piece.x1(), piece.x2(), 0, rig.width) || beyond(piece.y1(), piece.y2(), 0, rig.height);
}

TEST(CurveJumps, AreNeverJoinedAtAnyQualityOrZoom) {
    for (const double r : {1.0, 2.5, 10.0, 20.0, 100.0, 1000.0}) {
        for (const int quality : {1, 2, 10, 20, 37, 50, 63, 80, 90, 97, 98}) {
            const CurveRig rig(-r, r, -r, r, quality);
            for (const JumpCase& c : JumpCases()) {
                const double stepPixels = (100.0 - quality) / 2.0 + 1.0;
                if (c.spacing > 0 && c.spacing * rig.width / (2 * r) < stepPixels) continue;
                const QString text = c.text(r);
                const RecordingCanvas canvas = rig.Equation(text);
                ASSERT_FALSE(canvas.strokes.empty()) << text.toStdString();
                for (const double at : c.jumps(r)) {
                    const double column = rig.ToPixel(at, 0).x();
                    const double below = rig.ToPixel(0, c.f(at - r * 1e-9, r)).y();
                    const double above = rig.ToPixel(0, c.f(at + r * 1e-9, r)).y();
                    // a jump of less than a pixel is as good as none
                    if (!(std::abs(above - below) >= 1.0)) continue;
                    for (const QLineF& piece : canvas.Pieces()) {
                        if (Unseen(piece, rig)) continue;
                        const double left = std::min(piece.x1(), piece.x2());
                        const double right = std::max(piece.x1(), piece.x2());
                        if (left < column - 1e-6 && right > column + 1e-6) {
                            ADD_FAILURE()
                                << text.toStdString() << " at quality " << quality << ", -" << r << ".." << r
                                << ": joined across the jump at x=" << at << " from (" << piece.x1() << ", "
                                << piece.y1() << ") to (" << piece.x2() << ", " << piece.y2() << ")";
                            break;
                        }
                    }
                }
            }
        }
    }
}

// A riser of one to four pixels, either way, on curves whose bend changes within a few sampling steps:
// no piece joins across the riser but where its ends lie within a pixel of each other. Near the
// inflection of x^3 a riser can make a segment run on as its neighbours do.
TEST(CurveJumps, SmallOnesWhereTheBendChangesAreNotJoined) {
    const CurveRig rig(-10, 10, -10, 10, 90);
    for (const char* curve : {"x^3", "exp(x)", "3*x^2"}) {
        for (double at = -2.93; at < 3; at += 0.317) {
            for (const double riser : {1.2, -1.2, 1.5, -1.5, 4.0, -4.0}) {  // pixels
                const QString text =
                    QString("y=%1+%2*sgn(x-%3)").arg(curve).arg(Number(riser / 30)).arg(Number(at));
                const double column = rig.ToPixel(at, 0).x();
                for (const QLineF& piece : rig.Equation(text).Pieces()) {
                    const bool across = std::min(piece.x1(), piece.x2()) < column - 1e-6 &&
                                        std::max(piece.x1(), piece.x2()) > column + 1e-6;
                    EXPECT_FALSE(across && !Unseen(piece, rig) && std::abs(piece.dy()) >= 1.0)
                        << text.toStdString() << ": joined from (" << piece.x1() << ", " << piece.y1()
                        << ") to (" << piece.x2() << ", " << piece.y2() << ")";
                }
            }
        }
    }
}

}  // namespace

namespace {

// The distance from p to the nearest piece of the strokes.
double DistanceToStrokes(QPointF p, const std::vector<QLineF>& pieces) {
    double best = std::numeric_limits<double>::infinity();
    for (const QLineF& piece : pieces)
        best = std::min(best, DistanceTo(piece, p));
    return best;
}

TEST(ParametricCurves, FollowTheirBendsToAPixel) {
    struct Case {
        QString x, y;
        ParaType mode;
        std::function<QPointF(double t)> at;  // world point
    };
    const std::vector<Case> cases = {
        {"5cos(t)", "3sin(2t)", ParaType::Cartesian,
         [](double t) { return QPointF(5 * std::cos(t), 3 * std::sin(2 * t)); }},
        // polar: the radius, then the angle
        {"3", "t", ParaType::Polar, [](double t) { return QPointF(3 * std::cos(t), 3 * std::sin(t)); }},
        {"2+sin(5t)", "t", ParaType::Polar,
         [](double t) {
             return QPointF((2 + std::sin(5 * t)) * std::cos(t), (2 + std::sin(5 * t)) * std::sin(t));
         }},
    };
    for (const int quality : {20, 50, 90}) {
        const CurveRig rig(-10, 10, -10, 10, quality);
        for (const Case& c : cases) {
            const std::vector<QLineF> pieces = rig.Parametric(c.x, c.y, 0, 2 * kPi, c.mode).Pieces();
            double worst = 0;
            for (int i = 0; i <= 2000; ++i) {
                const QPointF w = c.at(2 * kPi * i / 2000);
                worst = std::max(worst, DistanceToStrokes(rig.ToPixel(w.x(), w.y()), pieces));
            }
            EXPECT_LE(worst, 1.25) << c.x.toStdString() << ", " << c.y.toStdString() << " at quality "
                                   << quality;
        }
    }
}

TEST(DashedCurves, DashAlongTheirLengthOnScreen) {
    // Steep next to its pole, where a step in x spans a long way down the picture; the branches run
    // on far beyond the picture. The gaps are left as they are (a grid line under one shows), so
    // only the dashes are strokes.
    for (const auto& [width, height, thickness] : {std::tuple{400, 300, 1.0}, std::tuple{740, 585, 2.0}}) {
        CurveRig rig(-10, 10, -10, 10, 1);
        rig.width = width;
        rig.height = height;
        rig.settings.thickness = thickness;
        const RecordingCanvas canvas = rig.Equation("y=1/(x-1)", zSolvedFor::SolvedForY, true);
        double on = 0;
        double off = 0;
        for (std::size_t i = 0; i < canvas.strokes.size(); ++i) {
            const RecordedStroke& stroke = canvas.strokes[i];
            EXPECT_EQ(stroke.color, kRedInk);
            EXPECT_LE(stroke.Length(), 14.0 + 1e-6);
            on += stroke.Length();
            if (i == 0) continue;
            // the gap from the dash before, unless the branch changes at the pole
            const double gap = QLineF(canvas.strokes[i - 1].points.back(), stroke.points.front()).length();
            if (gap < 20) {
                EXPECT_LE(gap, 12.0 + 1e-6);
                off += gap;
            }
        }
        // 14 pixels on, 12 off all along, the steep parts next to the pole included
        EXPECT_NEAR(on / (on + off), 14.0 / 26.0, 0.03) << width;
        EXPECT_GT(on + off, 2 * rig.height) << width;
        // nothing is drawn far off the picture
        EXPECT_LT(canvas.PointCount(), 10u * static_cast<unsigned>(width)) << width;
    }
}

// Curves that bend without end at their domain's edge or a pole (log, ln and log10 at 0, tan at its
// poles) and sqrt at its edge are drawn in full at any zoom and quality, within the budget: each
// branch is one stroke, and reaches the edge of the picture or the origin, or for log a millionth
// (drawn once the budget is spent, it would end a step away from 0, well above, and take several
// points a column).
TEST(CurveBudget, CoversEdgesAndPolesInFull) {
    for (const double r : {1.0, 2.5, 10.0, 100.0}) {
        for (const int quality : {1, 50, 90, 98}) {
            const CurveRig rig(-r, r, -r, r, quality, 640, 480);
            const auto where = [&](const QString& formula) {
                return formula.toStdString() + " over -" + std::to_string(r) + ".." + std::to_string(r) +
                       " at quality " + std::to_string(quality);
            };
            // a point of the curve near its end
            const double low = std::max(1e-6, std::pow(10, -r));
            const double lowE = std::max(1e-6, std::exp(-r));
            const std::pair<QString, QPointF> logs[] = {
                {"y=log(x)", rig.ToPixel(low, std::log10(low))},
                {"y=log10(x)", rig.ToPixel(low, std::log10(low))},
                {"y=ln(x)", rig.ToPixel(lowE, std::log(lowE))},
                {"y=sqrt(x)", rig.ToPixel(0, 0)},
            };
            for (const auto& [formula, end] : logs) {
                const RecordingCanvas canvas = rig.Equation(formula);
                EXPECT_EQ(canvas.strokes.size(), 1u) << where(formula);
                EXPECT_TRUE(canvas.Near(end, 1.5)) << where(formula);
                EXPECT_LT(canvas.PointCount(), static_cast<std::size_t>(rig.width)) << where(formula);
            }
            if (r > 10) continue;  // tan's poles closer than a step
            const RecordingCanvas tangent = rig.Equation("y=tan(x)");
            const std::size_t poles = Multiples(kPi, kPi / 2, r).size();
            EXPECT_EQ(tangent.strokes.size(), poles + 1) << where("y=tan(x)");
            EXPECT_LT(tangent.PointCount(), static_cast<std::size_t>(rig.width)) << where("y=tan(x)");
            for (const RecordedStroke& branch : tangent.strokes) {
                const auto [top, bottom] =
                    std::minmax_element(branch.points.begin(), branch.points.end(),
                                        [](QPointF p, QPointF q) { return p.y() < q.y(); });
                const bool outer = branch.points.front().x() <= 0 || branch.points.back().x() >= rig.width;
                EXPECT_TRUE(outer || (top->y() <= 0 && bottom->y() >= rig.height)) << where("y=tan(x)");
            }
        }
    }
}

// A curve that refines without end (jumps everywhere, formulas that blow up in every sampling step,
// a parameter range of millions of turns) stops at its budget: a bounded number of points, however
// it is drawn.
TEST(CurveBudget, BoundsTheWorkOfAnyCurve) {
    const CurveRig rig(-10, 10, -10, 10, 98);
    QString nested = "x";
    for (int i = 0; i < 10; ++i)
        nested = "sec(" + nested + ")";
    const std::vector<std::pair<QString, zSolvedFor>> cases = {
        {"y=rnd*x", zSolvedFor::SolvedForY},
        {"y=" + nested, zSolvedFor::SolvedForY},
        {"r=1;0<theta<1e8", zSolvedFor::SolvedPolar},
        {"y=1e308*x", zSolvedFor::SolvedForY},
        // coordinates far beyond an int's range, clamped before they become whole numbers
        {"y=1e308*x", zSolvedFor::SolvedImplicit},
        {"1e308*y=x", zSolvedFor::SolvedImplicit},
    };
    for (const auto& [text, kind] : cases) {
        const RecordingCanvas canvas = rig.Equation(text, kind);
        EXPECT_LE(canvas.PointCount(), 40u * static_cast<unsigned>(rig.width)) << text.toStdString();
    }
}

}  // namespace

namespace {

// The length of the strokes' pieces that lie within a pixel of the column, between two rows.
double InkAlongColumn(const RecordingCanvas& canvas, double column, double top, double bottom) {
    double length = 0;
    for (const QLineF& piece : canvas.Pieces()) {
        const bool near = std::abs(piece.x1() - column) <= 1.0 && std::abs(piece.x2() - column) <= 1.0;
        const bool within =
            std::min(piece.y1(), piece.y2()) >= top - 1.0 && std::max(piece.y1(), piece.y2()) <= bottom + 1.0;
        if (near && within) length += piece.length();
    }
    return length;
}

TEST(ImplicitCurves, DrawShortVerticalPiecesBetweenColumns) {
    // x=0.3 where 0.9<y<1.1 (the formula fails elsewhere): a piece a few rows tall that no column
    // crosses, its ends bounded by failures, not by roots
    for (const int quality : {20, 60, 90, 98}) {
        for (const double half : {0.1, 0.25, 0.02}) {
            const CurveRig rig(-10, 10, -10, 10, quality);
            const QString text = "x-0.3+0*sqrt(" + Number(half * half) + "-(y-1)^2)=0";
            const RecordingCanvas canvas = rig.Equation(text, zSolvedFor::SolvedImplicit);
            const double column = rig.ToPixel(0.3, 0).x();
            const double top = rig.ToPixel(0, 1 + half).y();
            const double bottom = rig.ToPixel(0, 1 - half).y();
            const double ink = InkAlongColumn(canvas, column, top, bottom);
            EXPECT_GE(ink, std::max(1.0, bottom - top - 2.0))
                << text.toStdString() << " at quality " << quality;
        }
    }
}

}  // namespace

namespace {

// The largest turn on screen, in radians, from one piece of a stroke to the next, over pieces at
// least a pixel long (shorter ones show no corner).
double SharpestCorner(const RecordingCanvas& canvas) {
    double sharpest = 0;
    for (const RecordedStroke& stroke : canvas.strokes) {
        std::optional<QLineF> before;
        for (qsizetype i = 0; i + 1 < stroke.points.size(); ++i) {
            const QLineF piece(stroke.points[i], stroke.points[i + 1]);
            if (piece.length() < 1.0) continue;
            if (before && before->p2() == piece.p1()) {
                const QPointF a = before->p2() - before->p1();
                const QPointF b = piece.p2() - piece.p1();
                sharpest = std::max(
                    sharpest, std::abs(std::atan2(a.x() * b.y() - a.y() * b.x(), QPointF::dotProduct(a, b))));
            }
            before = piece;
        }
    }
    return sharpest;
}

// Tight bends are followed on screen whatever the range: a Lissajous figure's loop tips, a polar
// rose's petals, shown small at the default range and large when zoomed in.
TEST(ParametricCurves, HaveNoCornersAtTheirTightestBends) {
    for (const double r : {10.0, 3.0, 1.5}) {
        for (const int quality : {1, 90, 98}) {
            CurveRig rig(-r, r, -r, r, quality, 512, 512);
            rig.settings.thickness = 3;
            const std::string where = " at -" + std::to_string(r) + ".." + std::to_string(r) + ", quality " +
                                      std::to_string(quality);
            EXPECT_LE(SharpestCorner(rig.Parametric("sin(3t)", "sin(4t)", 0, 2 * kPi)), 0.35)
                << "Lissajous" << where;
            EXPECT_LE(SharpestCorner(rig.Parametric("cos(5t)", "t", 0, 2 * kPi, ParaType::Polar)), 0.35)
                << "polar parametric" << where;
            EXPECT_LE(SharpestCorner(rig.Equation("r=sin(4theta)", zSolvedFor::SolvedPolar)), 0.35)
                << "polar rose" << where;
        }
    }
}

}  // namespace

namespace {

// A curve far beyond its budget (sin(x) over -1000..1000 wraps round more than 300 times) is drawn
// coarser all along: every eighth of the picture has about the same ink, reaching both crests. Jumps
// beyond the budget stay apart (the integer part over a wide range).
TEST(CurveBudget, IsSpreadOverTheWholeRange) {
    for (const int quality : {90, 98}) {
        const CurveRig rig(-1000, 1000, -10, 10, quality, 700, 500);
        const RecordingCanvas canvas = rig.Equation("y=sin(x)");
        std::array<double, 8> ink{};
        for (const QLineF& piece : canvas.Pieces()) {
            const int eighth = static_cast<int>(piece.center().x() / rig.width * 8);
            if (eighth >= 0 && eighth < 8) ink[static_cast<std::size_t>(eighth)] += piece.length();
        }
        const auto [least, most] = std::minmax_element(ink.begin(), ink.end());
        EXPECT_GT(*least, 0.5 * *most) << "quality " << quality;
        for (int i = 0; i < 8; ++i) {
            const double left = rig.width * i / 8.0;
            const double right = rig.width * (i + 1) / 8.0 - 1;
            for (const double crest : {0.9, -0.9}) {
                EXPECT_TRUE(canvas.Crosses(QRectF(left, rig.ToPixel(0, crest).y(), right - left, 1)))
                    << "eighth " << i << ", crest " << crest << ", quality " << quality;
            }
        }
        EXPECT_LE(canvas.PointCount(), 40u * static_cast<unsigned>(rig.width)) << quality;
    }
}

}  // namespace

namespace {

// tan zoomed out until its poles lie two sampling steps apart spends its budget and is drawn from
// even samples: each branch still runs toward its poles as far as those samples reach, a third of
// the way to the edge at least, up and down, and no branch is joined to the next.
TEST(CurveBudget, BranchesRunOnTowardPolesOnceItIsSpent) {
    const CurveRig rig(-80, 80, -40, 40, 90, 640, 480);
    const RecordingCanvas canvas = rig.Equation("y=tan(x)");
    ASSERT_EQ(canvas.strokes.size(), Multiples(kPi, kPi / 2, 80).size() + 1);
    const double up = rig.ToPixel(0, 12).y();
    const double down = rig.ToPixel(0, -12).y();
    for (const RecordedStroke& branch : canvas.strokes) {
        const bool outer = branch.points.front().x() <= 0 || branch.points.back().x() >= rig.width;
        if (outer) continue;
        const auto [top, bottom] = std::minmax_element(branch.points.begin(), branch.points.end(),
                                                       [](QPointF p, QPointF q) { return p.y() < q.y(); });
        EXPECT_LT(top->y(), up) << "branch from x pixel " << branch.points.front().x();
        EXPECT_GT(bottom->y(), down) << "branch from x pixel " << branch.points.front().x();
    }
}

}  // namespace
