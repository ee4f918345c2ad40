#include "plot/curves/continuitycheck.h"

#include <QLineF>

namespace plot {

namespace {

// Segments shorter than this, in pixels, are joined without a test.
constexpr double kShortSegment = 4.0;
// A midpoint closer than this to the chord's middle, in pixels or as a share of the chord, looks
// straight.
constexpr double kStraightPixels = 1.0;
constexpr double kStraightShare = 0.1;
// Two straight-looking halves in a row settle a segment as continuous.
constexpr int kStraightInARow = 2;
// Halvings before a jump that does not shrink is taken as a break.
constexpr int kMaxHalvings = 48;

double Distance(QPointF p, QPointF q) {
    return QLineF(p, q).length();
}

double SquaredDistance(QPointF p, QPointF q) {
    const QPointF d = q - p;
    return QPointF::dotProduct(d, d);
}

}  // namespace

bool CrossesPicture(double row1, double row2, double height) {
    const double top = height / 8.0;
    const double bottom = 7.0 * height / 8.0;
    return (row1 <= top && row2 >= bottom) || (row2 <= top && row1 >= bottom);
}

bool NeedsContinuityCheck(QPointF p1, QPointF p2, QSizeF view) {
    if (SquaredDistance(p1, p2) <= kShortSegment * kShortSegment) return false;
    const bool above = p1.y() < 0 && p2.y() < 0;
    const bool below = p1.y() > view.height() && p2.y() > view.height();
    const bool left = p1.x() < 0 && p2.x() < 0;
    const bool right = p1.x() > view.width() && p2.x() > view.width();
    return !(above || below || left || right);
}

bool JoinsContinuously(const CurveSampler& sample, double a, QPointF pa, double b, QPointF pb) {
    int straight = 0;
    for (int i = 0; i < kMaxHalvings; ++i) {
        const double jump = Distance(pa, pb);
        if (jump <= kStraightPixels) return true;
        const double m = a + (b - a) / 2.0;
        if (m == a || m == b) return false;  // no room left to shrink the jump
        const std::optional<QPointF> pm = sample(m);
        if (!pm) return false;
        const double off = Distance(*pm, (pa + pb) / 2.0);
        if (off <= kStraightPixels || off <= kStraightShare * jump) {
            if (++straight >= kStraightInARow) return true;
        } else {
            straight = 0;
        }
        if (Distance(pa, *pm) >= Distance(*pm, pb)) {
            b = m;
            pb = *pm;
        } else {
            a = m;
            pa = *pm;
        }
    }
    return false;
}

}  // namespace plot
