#include "surface3d/boxlabels.h"

#include <QFontMetrics>
#include <QPainter>

#include <array>
#include <cmath>

namespace surface3d {

namespace {

constexpr int kTicks = 5;
constexpr double kTickLength = 5;
constexpr double kNumberGap = 16;
constexpr double kNameGap = 30;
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

QPointF Outward(const QPointF& at, const QPointF& centre) {
    const QPointF d = at - centre;
    const double length = std::hypot(d.x(), d.y());
    return length > 0 ? d / length : QPointF(0, 1);
}

void CentredText(QPainter& painter, const QPointF& at, const QString& text) {
    const QFontMetrics metrics(painter.font());
    const QRectF bounds = metrics.boundingRect(text);
    painter.drawText(QPointF(at.x() - bounds.width() / 2, at.y() + metrics.ascent() / 2.0 - 1), text);
}

}  // namespace

QString BoundText(double value) {
    if (std::abs(value) < 1e-12) value = 0;
    return QString::number(value, 'g', 4);
}

void PaintBoxLabels(QPainter& painter, const SurfaceProjection& projection, const Box3& box, QSize size) {
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int axis = 0; axis < 3; ++axis) {
        const Edge edge = LabelledEdge(projection, box, axis);
        const QPointF middle = (edge.from + edge.to) / 2;
        if (!std::isfinite(middle.x()) || !std::isfinite(middle.y())) continue;
        const QPointF out = Outward(middle, centre);
        painter.setPen(QColor(154, 160, 174));
        for (int i = 0; i < kTicks; ++i) {
            const QPointF at = edge.from + (edge.to - edge.from) * (static_cast<double>(i) / (kTicks - 1));
            painter.drawLine(at, at + out * kTickLength);
        }
        painter.setPen(QColor(214, 218, 226));
        const auto a = static_cast<std::size_t>(axis);
        CentredText(painter, edge.from + out * kNumberGap, BoundText(box.low[a]));
        CentredText(painter, edge.to + out * kNumberGap, BoundText(box.high[a]));
        QFont bold = painter.font();
        bold.setBold(true);
        painter.save();
        painter.setFont(bold);
        CentredText(painter, middle + out * kNameGap, QString::fromLatin1(kAxisNames[a]));
        painter.restore();
    }
}

}  // namespace surface3d
