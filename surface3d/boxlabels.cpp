#include "surface3d/boxlabels.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>

namespace surface3d {

namespace {

constexpr double kTickLength = 5;
// Between a tick's end and its number, and between an axis' numbers and its name.
constexpr double kNumberGap = 3;
constexpr double kNameGap = 6;
// Pixels of edge per number, at most this many numbers an edge, and no numbers on an edge shorter
// than kShortestEdge (seen nearly end-on).
constexpr double kPixelsPerNumber = 35;
constexpr int kMostNumbers = 8;
constexpr double kShortestEdge = 24;
// A number stays only when it is nearer its own edge than this share of its distance to any other.
constexpr double kOwnEdgeShare = 0.8;
// The gap kept between two labels, so that two numbers never read as one, and how far a name moves
// per try when it is not clear.
constexpr double kLabelGap = 6;
constexpr double kShiftStep = 2;
constexpr int kMostShifts = 40;
constexpr int kRingDirections = 16;
constexpr std::array<const char*, 3> kAxisNames = {"x", "y", "z"};
// Stretches of the picture shorter than this are none, and a face turned less than this from the line
// of sight is seen edge-on.
constexpr double kSamePixel = 1;
constexpr double kEdgeOn = 1e-9;

// An edge of the box on the picture: pixel x, pixel y and depth at its two ends, the first at the
// axis' low bound.
struct Edge {
    int axis = 0;
    Point3 from;
    Point3 to;
};

QPointF Flat(const Point3& p) {
    return {p.x, p.y};
}

Point3 Along(const Edge& edge, double fraction) {
    return {edge.from.x + fraction * (edge.to.x - edge.from.x),
            edge.from.y + fraction * (edge.to.y - edge.from.y),
            edge.from.z + fraction * (edge.to.z - edge.from.z)};
}

// The unit vector along d, or `otherwise` when d is shorter than a pixel.
QPointF Direction(const QPointF& d, const QPointF& otherwise) {
    const double length = std::hypot(d.x(), d.y());
    return length >= 1 ? d / length : otherwise;
}

double DistanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b) {
    const QPointF d = b - a;
    const double lengthSquared = d.x() * d.x() + d.y() * d.y();
    double t = lengthSquared > 0 ? QPointF::dotProduct(p - a, d) / lengthSquared : 0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF nearest = a + d * t;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// The four edges of each axis, as `sides` picks the bounds of the two other axes (bit 0 the first
// other axis high, bit 1 the second).
struct BoxEdges {
    std::array<std::array<Edge, 4>, 3> byAxis;
};

BoxEdges EdgesOf(const SurfaceProjection& projection, const Box3& box) {
    BoxEdges edges;
    for (int axis = 0; axis < 3; ++axis) {
        const auto a = static_cast<std::size_t>(axis);
        const std::size_t other1 = (a + 1) % 3;
        const std::size_t other2 = (a + 2) % 3;
        for (int sides = 0; sides < 4; ++sides) {
            Point3 low;
            low[static_cast<int>(other1)] = (sides & 1) ? box.high[other1] : box.low[other1];
            low[static_cast<int>(other2)] = (sides & 2) ? box.high[other2] : box.low[other2];
            Point3 high = low;
            low[axis] = box.low[a];
            high[axis] = box.high[a];
            edges.byAxis[a][static_cast<std::size_t>(sides)] = {axis, projection.ToScreen(low),
                                                                projection.ToScreen(high)};
        }
    }
    return edges;
}

// Whether `edge` lies along `front` on the picture, behind it, over a stretch of some pixels, as the
// edges of a face seen edge-on do: hidden there, it leaves a number beside `front` to read as front's.
bool Hides(const Edge& front, const Edge& edge) {
    const QPointF from = Flat(front.from);
    const QPointF along = Flat(front.to) - from;
    const double length = std::hypot(along.x(), along.y());
    if (!(length > 0) || edge.from.z + edge.to.z >= front.from.z + front.to.z) return false;
    const auto offLine = [&](const Point3& p) {
        const QPointF d = Flat(p) - from;
        return std::abs(along.x() * d.y() - along.y() * d.x()) / length;
    };
    const double reach = kTickLength + kNumberGap;
    if (offLine(edge.from) >= reach || offLine(edge.to) >= reach) return false;
    // Where its ends fall along `front`, in pixels from front's start.
    const auto place = [&](const Point3& p) { return QPointF::dotProduct(Flat(p) - from, along) / length; };
    const double start = place(edge.from);
    const double end = place(edge.to);
    return std::min(std::max(start, end), length) - std::max(std::min(start, end), 0.0) > kSamePixel;
}

// The labelled edge of `axis`: of its four edges, those on the box's outline (where a face turned to the
// viewer meets one turned away, so that nothing inside the box lies in front of them) and not hidden
// behind another edge, and of those the lowest on the picture for x and y, the furthest left for z.
const Edge& LabelledEdge(const SurfaceProjection& projection, const BoxEdges& edges, int axis) {
    const SurfaceCamera::Matrix& m = projection.Camera().Rotation();
    const auto a = static_cast<std::size_t>(axis);
    // The face at the high (or low) bound of an axis faces the viewer when its outward normal points
    // towards the viewer.
    const auto facing = [&](std::size_t faceAxis, bool high) { return (high ? 1 : -1) * m[2][faceAxis] > 0; };
    // A face seen edge-on is a line of the outline, and so is each of its edges, whichever way the
    // rounding of the turns tips it.
    const auto edgeOn = [&](std::size_t faceAxis) { return std::abs(m[2][faceAxis]) < kEdgeOn; };
    const std::size_t other1 = (a + 1) % 3;
    const std::size_t other2 = (a + 2) % 3;
    const auto hidden = [&](const Edge& edge) {
        for (const std::array<Edge, 4>& parallel : edges.byAxis) {
            for (const Edge& other : parallel) {
                if (&other != &edge && Hides(other, edge)) return true;
            }
        }
        return false;
    };
    const Edge* best = nullptr;
    double bestScore = -INFINITY;
    // Edges on the outline that no other edge hides, else those on the outline, else any.
    for (const int pass : {0, 1, 2}) {
        for (int sides = 0; sides < 4; ++sides) {
            const Edge& edge = edges.byAxis[a][static_cast<std::size_t>(sides)];
            const bool outline = edgeOn(other1) || edgeOn(other2) ||
                                 facing(other1, (sides & 1) != 0) != facing(other2, (sides & 2) != 0);
            if ((pass < 2 && !outline) || (pass == 0 && hidden(edge))) continue;
            const QPointF middle = (Flat(edge.from) + Flat(edge.to)) / 2;
            const double score = axis == 2 ? -middle.x() : middle.y();
            if (score > bestScore) {
                bestScore = score;
                best = &edge;
            }
        }
        if (best) break;
    }
    return best ? *best : edges.byAxis[a][0];
}

// A text centred on `at`.
BoxLabel CentredLabel(int axis, const QString& text, bool name, const QFontMetricsF& metrics,
                      const QPointF& at) {
    const QPointF baseline(at.x() - metrics.horizontalAdvance(text) / 2, at.y() + metrics.ascent() / 2 - 1);
    return {axis, text, name, baseline, metrics.boundingRect(text).translated(baseline)};
}

// How far a text reaches along `out` from its centre.
double HalfExtent(const QFontMetricsF& metrics, const QString& text, const QPointF& out) {
    return (std::abs(out.x()) * metrics.horizontalAdvance(text) + std::abs(out.y()) * metrics.ascent()) / 2;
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

// Whether a number's place is nearer its own edge than any other edge of the box.
bool NearestToItsEdge(const QPointF& at, const Edge& own, const BoxEdges& edges) {
    const double mine = DistanceToSegment(at, Flat(own.from), Flat(own.to));
    for (const std::array<Edge, 4>& parallel : edges.byAxis) {
        for (const Edge& edge : parallel) {
            if (&edge == &own || Hides(own, edge)) continue;
            if (mine >= kOwnEdgeShare * DistanceToSegment(at, Flat(edge.from), Flat(edge.to))) return false;
        }
    }
    return true;
}

// The labelled edge of an axis and the way out from the box across it.
struct LabelledSide {
    const Edge* edge = nullptr;
    QPointF out;
};

std::array<std::optional<LabelledSide>, 3> LabelledSides(const SurfaceProjection& projection,
                                                         const BoxEdges& edges, const Box3& box) {
    const QPointF centre = Flat(projection.ToScreen(
        {(box.low[0] + box.high[0]) / 2, (box.low[1] + box.high[1]) / 2, (box.low[2] + box.high[2]) / 2}));
    std::array<std::optional<LabelledSide>, 3> sides;
    for (int axis = 0; axis < 3; ++axis) {
        const Edge& edge = LabelledEdge(projection, edges, axis);
        const QPointF from = Flat(edge.from);
        const QPointF to = Flat(edge.to);
        const QPointF middle = (from + to) / 2;
        if (!std::isfinite(middle.x()) || !std::isfinite(middle.y())) continue;
        const QPointF away = Direction(middle - centre, QPointF(0, 1));
        const QPointF along = Direction(to - from, QPointF());
        QPointF out = away;
        if (!along.isNull()) {
            out = QPointF(-along.y(), along.x());
            if (QPointF::dotProduct(out, away) < 0) out = -out;
        }
        sides[static_cast<std::size_t>(axis)] = LabelledSide{&edge, out};
    }
    return sides;
}

// The ticks and numbers of one axis along its labelled edge, at the round steps that cut the axis into at
// most `most` parts, and how far the numbers reach out from the edge.
struct EdgeNumbers {
    std::vector<BoxTick> ticks;
    std::vector<BoxLabel> labels;
    double reach = 0;
};

EdgeNumbers NumberEdge(const BoxEdges& edges, const LabelledSide& side, const Box3& box, int most,
                       const QFont& font, const QRectF& picture, const EdgePointSeen& isSeen,
                       const std::vector<BoxLabel>& placed) {
    const QFontMetricsF metrics(font);
    const Edge& edge = *side.edge;
    const int axis = edge.axis;
    const auto a = static_cast<std::size_t>(axis);
    EdgeNumbers result;
    std::vector<BoxLabel> around = placed;
    const double step = RoundStep(box.low[a], box.high[a], most);
    for (const double value : RoundSteps(box.low[a], box.high[a], step)) {
        const Point3 at = Along(edge, (value - box.low[a]) / (box.high[a] - box.low[a]));
        if (!isSeen(at)) continue;
        result.ticks.push_back({axis, at, side.out});
        const QString text = StepText(value, step);
        const double extent = HalfExtent(metrics, text, side.out);
        const QPointF centre = Flat(at) + side.out * (kTickLength + kNumberGap + extent);
        const BoxLabel label = CentredLabel(axis, text, false, metrics, centre);
        if (!picture.contains(label.rect) || !Clear(label, around) || !NearestToItsEdge(centre, edge, edges))
            continue;
        around.push_back(label);
        result.labels.push_back(label);
        result.reach = std::max(result.reach, 2 * extent);
    }
    return result;
}

}  // namespace

double RoundStep(double low, double high, int most) {
    const double span = high - low;
    if (!(span > 0) || !std::isfinite(span)) return 0;
    const double least = span / std::max(1, most);
    const double power = std::pow(10.0, std::floor(std::log10(least)));
    for (const double multiple : {1.0, 2.0, 5.0}) {
        if (multiple * power >= least * (1 - 1e-9)) return multiple * power;
    }
    return 10 * power;
}

std::vector<double> RoundSteps(double low, double high, double step) {
    std::vector<double> values;
    if (!(step > 0) || !std::isfinite(step)) return values;
    const double first = std::ceil(low / step - 1e-9);
    const double last = std::floor(high / step + 1e-9);
    if (!std::isfinite(first) || !std::isfinite(last) || last - first > 1000) return values;
    for (double k = first; k <= last; ++k) {
        const double value = k * step;
        values.push_back(std::abs(value) < step * 1e-9 ? 0.0 : value);
    }
    return values;
}

QString StepText(double value, double step) {
    if (std::abs(value) < std::abs(step) * 1e-9) return QStringLiteral("0");
    const int decimals = std::max(0, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
    if (decimals > 6 || std::abs(value) >= 1e7) {
        const int digits = static_cast<int>(std::floor(std::log10(std::max(std::abs(value), step))) -
                                            std::floor(std::log10(step))) +
                           1;
        return QString::number(value, 'g', std::clamp(digits, 1, 15));
    }
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
    return text;
}

BoxLabels LayOutBoxLabels(const SurfaceProjection& projection, const Box3& box, QSize size, const QFont& font,
                          const EdgePointSeen& seen) {
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF names(bold);
    const BoxEdges edges = EdgesOf(projection, box);
    const std::array<std::optional<LabelledSide>, 3> sides = LabelledSides(projection, edges, box);
    const QRectF picture(QPointF(0, 0), QSizeF(size));
    const auto isSeen = [&](const Point3& p) { return !seen || seen(p); };
    BoxLabels result;
    // How far each axis' numbers reach out from its edge, for its name to stand beyond them.
    std::array<double, 3> reach{};
    for (int axis = 0; axis < 3; ++axis) {
        const auto a = static_cast<std::size_t>(axis);
        if (!sides[a]) continue;
        const Edge& edge = *sides[a]->edge;
        const double length = std::hypot(edge.to.x - edge.from.x, edge.to.y - edge.from.y);
        if (!(length >= kShortestEdge)) continue;
        const auto numbers = [&](int most) {
            return NumberEdge(edges, *sides[a], box, most, font, picture, isSeen, result.labels);
        };
        // As many as the edge's length leaves room for, and at least two where a finer step brings
        // them (on a short edge the round values may fall on its ends only, where corners leave them out).
        EdgeNumbers chosen =
            numbers(std::clamp(static_cast<int>(length / kPixelsPerNumber), 1, kMostNumbers));
        for (int most = 2; chosen.labels.size() < 2 && most <= kMostNumbers; ++most) {
            EdgeNumbers finer = numbers(most);
            if (finer.labels.size() > chosen.labels.size()) chosen = std::move(finer);
        }
        result.ticks.insert(result.ticks.end(), chosen.ticks.begin(), chosen.ticks.end());
        result.labels.insert(result.labels.end(), chosen.labels.begin(), chosen.labels.end());
        reach[a] = chosen.reach;
    }
    for (int axis = 0; axis < 3; ++axis) {
        const auto a = static_cast<std::size_t>(axis);
        if (!sides[a]) continue;
        const Edge& edge = *sides[a]->edge;
        const QPointF out = sides[a]->out;
        if (!isSeen(Along(edge, 0.5))) continue;
        const QString name = QString::fromLatin1(kAxisNames[a]);
        const QPointF centre = Flat(Along(edge, 0.5)) + out * (kTickLength + kNumberGap + reach[a] +
                                                               kNameGap + HalfExtent(names, name, out));
        Place(CentredLabel(axis, name, true, names, centre), {out, -out}, picture, result.labels);
    }
    return result;
}

void PaintBoxLabels(QPainter& painter, const SurfaceProjection& projection, const Box3& box, QSize size,
                    const EdgePointSeen& seen) {
    const QFont font = painter.font();
    const BoxLabels laidOut = LayOutBoxLabels(projection, box, size, font, seen);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(154, 160, 174));
    for (const BoxTick& tick : laidOut.ticks)
        painter.drawLine(Flat(tick.at), Flat(tick.at) + tick.out * kTickLength);
    QFont bold = font;
    bold.setBold(true);
    painter.setPen(QColor(214, 218, 226));
    for (const BoxLabel& label : laidOut.labels) {
        painter.setFont(label.name ? bold : font);
        painter.drawText(label.baseline, label.text);
    }
    painter.setFont(font);
}

}  // namespace surface3d
