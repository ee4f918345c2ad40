#pragma once

#include "plot/curves/curvecanvas.h"

#include <QLineF>
#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <vector>

// The colours strokes are recorded in (OLE colours).
constexpr engine::OleColor kRedInk = 0xFF;
constexpr engine::OleColor kGreenInk = 0xFF00;
constexpr engine::OleColor kWhiteInk = 0xFFFFFF;

// Whether a colour is a red darkened: a dark red.
inline bool IsDarkRedInk(engine::OleColor c) {
    const int red = static_cast<int>(c & 0xFF);
    return red > 70 && red < 200 && ((c >> 8) & 0xFF) < 40 && ((c >> 16) & 0xFF) < 40;
}
inline bool AnyDarkRed(const std::set<engine::OleColor>& colours) {
    return std::any_of(colours.begin(), colours.end(), IsDarkRedInk);
}

// One stroke a curve drawing asked for.
struct RecordedStroke {
    QPolygonF points;
    double width = 0;
    engine::OleColor color = 0;

    double Length() const {
        double length = 0;
        for (qsizetype i = 0; i + 1 < points.size(); ++i)
            length += QLineF(points[i], points[i + 1]).length();
        return length;
    }
    bool operator==(const RecordedStroke&) const = default;
};

// A disc a curve drawing asked for.
struct RecordedDisc {
    QPointF centre;
    double radius = 0;
    engine::OleColor color = 0;
};

// A tinted region a curve drawing asked for.
struct RecordedTint {
    std::vector<plot::CurveCanvas::ColumnRun> runs;
    engine::OleColor color = 0;
    double opacity = 0;
};

// Whether the straight piece meets the rectangle (its edges included).
inline bool Meets(const QLineF& piece, const QRectF& area) {
    const auto inside = [&](QPointF p) {
        return p.x() >= area.left() && p.x() <= area.right() && p.y() >= area.top() && p.y() <= area.bottom();
    };
    if (inside(piece.p1()) || inside(piece.p2())) return true;
    const QLineF edges[] = {{area.topLeft(), area.topRight()},
                            {area.topRight(), area.bottomRight()},
                            {area.bottomRight(), area.bottomLeft()},
                            {area.bottomLeft(), area.topLeft()}};
    for (const QLineF& edge : edges) {
        if (piece.intersects(edge) == QLineF::BoundedIntersection) return true;
    }
    return false;
}

// The distance from p to the straight piece.
inline double DistanceTo(const QLineF& piece, QPointF p) {
    const QPointF d = piece.p2() - piece.p1();
    const double length2 = QPointF::dotProduct(d, d);
    const double t =
        length2 > 0 ? std::clamp(QPointF::dotProduct(p - piece.p1(), d) / length2, 0.0, 1.0) : 0.0;
    const QPointF foot = piece.p1() + d * t;
    return std::hypot(p.x() - foot.x(), p.y() - foot.y());
}

// A canvas that keeps what it is asked to draw instead of painting it. The questions below are
// about the strokes (polylines) and the single lines.
class RecordingCanvas final : public plot::CurveCanvas {
  public:
    void Polyline(const QPolygonF& points, double width, engine::OleColor color) override {
        strokes.push_back({points, width, color});
    }
    void Line(QPointF from, QPointF to, double width, engine::OleColor color) override {
        lines.push_back({QPolygonF({from, to}), width, color});
    }
    void Disc(QPointF centre, double radius, engine::OleColor color) override {
        discs.push_back({centre, radius, color});
    }
    void Tint(const std::vector<ColumnRun>& runs, engine::OleColor color, double opacity) override {
        tints.push_back({runs, color, opacity});
    }
    std::vector<RecordedStroke> strokes;  // polylines
    std::vector<RecordedStroke> lines;    // single segments with flat ends
    std::vector<RecordedDisc> discs;
    std::vector<RecordedTint> tints;

    // Every straight piece of every stroke.
    std::vector<QLineF> Pieces() const {
        std::vector<QLineF> pieces;
        for (const RecordedStroke& stroke : strokes) {
            for (qsizetype i = 0; i + 1 < stroke.points.size(); ++i)
                pieces.emplace_back(stroke.points[i], stroke.points[i + 1]);
        }
        return pieces;
    }
    std::size_t PointCount() const {
        std::size_t count = 0;
        for (const RecordedStroke& stroke : strokes)
            count += static_cast<std::size_t>(stroke.points.size());
        return count;
    }
    // The strokes of one colour alone.
    RecordingCanvas Only(engine::OleColor color) const {
        RecordingCanvas only;
        std::copy_if(strokes.begin(), strokes.end(), std::back_inserter(only.strokes),
                     [color](const RecordedStroke& s) { return s.color == color; });
        return only;
    }

    // The distance from p to the nearest piece of the strokes.
    double Distance(QPointF p) const {
        double best = std::numeric_limits<double>::infinity();
        for (const QLineF& piece : Pieces())
            best = std::min(best, DistanceTo(piece, p));
        return best;
    }
    // Whether a stroke passes within `radius` pixels of p.
    bool Near(QPointF p, double radius) const { return Distance(p) <= radius; }
    // Whether a stroke runs through the rectangle.
    bool Crosses(const QRectF& area) const {
        const std::vector<QLineF> pieces = Pieces();
        return std::any_of(pieces.begin(), pieces.end(),
                           [&](const QLineF& piece) { return Meets(piece, area); });
    }
    // Whether every pixel row from `top` to `bottom` is crossed by a stroke between the columns.
    bool CoversRows(double left, double right, int top, int bottom) const {
        for (int row = top; row <= bottom; ++row) {
            if (!Crosses(QRectF(left, row, right - left + 1, 1))) return false;
        }
        return true;
    }
    // The colours of the strokes within `radius` pixels of p, or running through the rectangle.
    std::set<engine::OleColor> ColoursNear(QPointF p, double radius) const {
        return ColoursWhere([&](const QLineF& piece) { return DistanceTo(piece, p) <= radius; });
    }
    std::set<engine::OleColor> ColoursIn(const QRectF& area) const {
        return ColoursWhere([&](const QLineF& piece) { return Meets(piece, area); });
    }
    std::set<engine::OleColor> ColoursWhere(const std::function<bool(const QLineF&)>& where) const {
        std::set<engine::OleColor> colours;
        for (const RecordedStroke& stroke : strokes) {
            for (qsizetype i = 0; i + 1 < stroke.points.size(); ++i) {
                if (where({stroke.points[i], stroke.points[i + 1]})) colours.insert(stroke.color);
            }
        }
        return colours;
    }
    // The discs centred within half a pixel of p, as (radius, colour), in the order drawn.
    std::vector<std::pair<double, engine::OleColor>> DiscsAt(QPointF p) const {
        std::vector<std::pair<double, engine::OleColor>> at;
        for (const RecordedDisc& disc : discs) {
            if (std::hypot(disc.centre.x() - p.x(), disc.centre.y() - p.y()) <= 0.5)
                at.emplace_back(disc.radius, disc.color);
        }
        return at;
    }
    // How many of the tints cover the pixel at column, row.
    int TintsAt(int column, int row) const {
        int count = 0;
        for (const RecordedTint& tint : tints) {
            if (column < 0 || column >= static_cast<int>(tint.runs.size())) continue;
            const ColumnRun& run = tint.runs[static_cast<std::size_t>(column)];
            count += run.top <= row && row < run.end;
        }
        return count;
    }
    // Whether a single line runs through the pixel column (within a pixel) across the row.
    bool LineThrough(double column, double row) const {
        return std::any_of(lines.begin(), lines.end(), [&](const RecordedStroke& line) {
            const QPointF a = line.points[0];
            const QPointF b = line.points[1];
            return std::abs(a.x() - column) <= 1 && std::abs(b.x() - column) <= 1 &&
                   std::min(a.y(), b.y()) <= row && row <= std::max(a.y(), b.y());
        });
    }
};
