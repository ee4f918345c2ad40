#include "surface3d/boxlabels.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>

namespace surface3d {

namespace {

constexpr int kTicks = 5;
constexpr double kTickLength = 5;
constexpr double kNumberGap = 16;
constexpr double kNameGap = 30;
// The gap kept between two labels, so that two numbers never read as one, and how far a label moves
// per try when it is not clear.
constexpr double kLabelGap = 6;
constexpr double kShiftStep = 2;
constexpr int kMostShifts = 40;
constexpr int kRingDirections = 16;
constexpr std::array<const char*, 3> kAxisNames = {"x", "y", "z"};

struct Edge {
    QPointF from;  // at the axis' low bound
    QPointF to;    // at its high bound
};

QPointF ScreenPoint(const SurfaceProjection& projection, const Point3& world) {
    const Point3 p = projection.ToScreen(world);
    return {p.x, p.y};
}

// The edge of `axis` to label: of its four parallel edges, the lowest on the picture for x and y, the
// furthest left for z.
Edge LabelledEdge(const SurfaceProjection& projection, const Box3& box, int axis) {
    const auto a = static_cast<std::size_t>(axis);
    const std::size_t other1 = (a + 1) % 3;
    const std::size_t other2 = (a + 2) % 3;
    Edge best;
    double bestScore = -INFINITY;
    for (int corner = 0; corner < 4; ++corner) {
        Point3 low;
        low[static_cast<int>(other1)] = (corner & 1) ? box.high[other1] : box.low[other1];
        low[static_cast<int>(other2)] = (corner & 2) ? box.high[other2] : box.low[other2];
        Point3 high = low;
        low[axis] = box.low[a];
        high[axis] = box.high[a];
        const Edge edge{ScreenPoint(projection, low), ScreenPoint(projection, high)};
        const QPointF middle = (edge.from + edge.to) / 2;
        const double score = axis == 2 ? -middle.x() : middle.y();
        if (score > bestScore) {
            bestScore = score;
            best = edge;
        }
    }
    return best;
}

// The unit vector along d, or `otherwise` when d is shorter than a pixel.
QPointF Direction(const QPointF& d, const QPointF& otherwise) {
    const double length = std::hypot(d.x(), d.y());
    return length >= 1 ? d / length : otherwise;
}

// The labelled edge of an axis and the way out from the picture's centre past its middle.
struct LabelledSide {
    Edge edge;
    QPointF out;
};

// Per axis; none where the edge is not on the picture.
std::array<std::optional<LabelledSide>, 3> LabelledSides(const SurfaceProjection& projection, const Box3& box,
                                                         QSize size) {
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    std::array<std::optional<LabelledSide>, 3> sides;
    for (int axis = 0; axis < 3; ++axis) {
        const Edge edge = LabelledEdge(projection, box, axis);
        const QPointF middle = (edge.from + edge.to) / 2;
        if (!std::isfinite(middle.x()) || !std::isfinite(middle.y())) continue;
        sides[static_cast<std::size_t>(axis)] = LabelledSide{edge, Direction(middle - centre, QPointF(0, 1))};
    }
    return sides;
}

// A text centred on `at`.
BoxLabel CentredLabel(int axis, const QString& text, bool name, const QFontMetricsF& metrics,
                      const QPointF& at) {
    const QPointF baseline(at.x() - metrics.horizontalAdvance(text) / 2, at.y() + metrics.ascent() / 2 - 1);
    return {axis, text, name, baseline, metrics.boundingRect(text).translated(baseline)};
}

bool Clear(const BoxLabel& label, const std::vector<BoxLabel>& placed) {
    const QRectF room = label.rect.adjusted(-kLabelGap, -kLabelGap, kLabelGap, kLabelGap);
    for (const BoxLabel& other : placed) {
        if (room.intersects(other.rect)) return false;
    }
    return true;
}

// The label moved by `shift`, and then as little more as brings it onto the picture (where it fits).
BoxLabel Moved(BoxLabel label, QPointF shift, const QRectF& picture) {
    const QRectF& r = label.rect;
    if (r.left() + shift.x() < picture.left())
        shift.setX(picture.left() - r.left());
    else if (r.right() + shift.x() > picture.right())
        shift.setX(picture.right() - r.right());
    if (r.top() + shift.y() < picture.top())
        shift.setY(picture.top() - r.top());
    else if (r.bottom() + shift.y() > picture.bottom())
        shift.setY(picture.bottom() - r.bottom());
    label.baseline += shift;
    label.rect.translate(shift);
    return label;
}

// Adds the label where it is clear of those placed and on the picture: where it is, or moved step by
// step along the first of `ways` that leads to such a place, or else at the nearest clear place in any
// direction. Only a picture too small for all the labels leaves it where it is.
void Place(const BoxLabel& label, std::initializer_list<QPointF> ways, const QRectF& picture,
           std::vector<BoxLabel>& placed) {
    const auto tryShift = [&](const QPointF& shift) {
        BoxLabel moved = Moved(label, shift, picture);
        if (!Clear(moved, placed)) return false;
        placed.push_back(std::move(moved));
        return true;
    };
    for (const QPointF& way : ways) {
        for (int step = 0; step <= kMostShifts; ++step) {
            if (tryShift(way * (step * kShiftStep))) return;
        }
    }
    const double farthest = std::hypot(picture.width(), picture.height());
    for (double radius = kShiftStep; radius <= farthest; radius += kShiftStep) {
        for (int turn = 0; turn < kRingDirections; ++turn) {
            const double angle = 2 * std::numbers::pi * turn / kRingDirections;
            if (tryShift(QPointF(std::cos(angle), std::sin(angle)) * radius)) return;
        }
    }
    placed.push_back(Moved(label, QPointF(), picture));
}

}  // namespace

QString BoundText(double value) {
    if (std::abs(value) < 1e-12) value = 0;
    return QString::number(value, 'g', 4);
}

std::vector<BoxLabel> LayOutBoxLabels(const SurfaceProjection& projection, const Box3& box, QSize size,
                                      const QFont& font) {
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF numbers(font);
    const QFontMetricsF names(bold);
    const std::array<std::optional<LabelledSide>, 3> sides = LabelledSides(projection, box, size);
    const QRectF picture(QPointF(0, 0), QSizeF(size));
    // The numbers first, so that a name gives way to them.
    std::vector<BoxLabel> placed;
    for (int axis = 0; axis < 3; ++axis) {
        const auto a = static_cast<std::size_t>(axis);
        if (!sides[a]) continue;
        const Edge& edge = sides[a]->edge;
        const QPointF out = sides[a]->out;
        const QPointF along = Direction(edge.to - edge.from, QPointF());
        const bool endOn = along.isNull();
        // Past the low end, past the high end, or, for an edge seen end-on, outward first.
        const QPointF pastLow = endOn ? out : -along;
        const QPointF pastHigh = endOn ? out : along;
        Place(CentredLabel(axis, BoundText(box.low[a]), false, numbers, edge.from + out * kNumberGap),
              {pastLow, out, -out}, picture, placed);
        Place(CentredLabel(axis, BoundText(box.high[a]), false, numbers, edge.to + out * kNumberGap),
              {pastHigh, out, -out}, picture, placed);
    }
    for (int axis = 0; axis < 3; ++axis) {
        const auto a = static_cast<std::size_t>(axis);
        if (!sides[a]) continue;
        const QPointF middle = (sides[a]->edge.from + sides[a]->edge.to) / 2;
        Place(CentredLabel(axis, QString::fromLatin1(kAxisNames[a]), true, names,
                           middle + sides[a]->out * kNameGap),
              {sides[a]->out, -sides[a]->out}, picture, placed);
    }
    return placed;
}

void PaintBoxLabels(QPainter& painter, const SurfaceProjection& projection, const Box3& box, QSize size) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(154, 160, 174));
    for (const std::optional<LabelledSide>& side : LabelledSides(projection, box, size)) {
        if (!side) continue;
        for (int i = 0; i < kTicks; ++i) {
            const QPointF at =
                side->edge.from + (side->edge.to - side->edge.from) * (static_cast<double>(i) / (kTicks - 1));
            painter.drawLine(at, at + side->out * kTickLength);
        }
    }
    const QFont font = painter.font();
    QFont bold = font;
    bold.setBold(true);
    painter.setPen(QColor(214, 218, 226));
    for (const BoxLabel& label : LayOutBoxLabels(projection, box, size, font)) {
        painter.setFont(label.name ? bold : font);
        painter.drawText(label.baseline, label.text);
    }
    painter.setFont(font);
}

}  // namespace surface3d
