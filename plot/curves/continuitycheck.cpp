#include "plot/curves/continuitycheck.h"

namespace plot {

namespace {

// Segments shorter than this, in pixels, are joined without a test.
constexpr double kShortSegment = 4.0;
// A midpoint within this many pixels of the chord's middle settles a segment as continuous: a step
// puts it half the step away, and a pole farther still.
constexpr double kStraightPixels = 1.0;
// A midpoint closer than this share of a long chord to its middle looks straight; two straight-looking
// halves in a row settle a segment as continuous.
constexpr double kStraightShare = 0.1;
constexpr int kStraightInARow = 2;
// Halvings before a jump that does not shrink is taken as a break.
constexpr int kMaxHalvings = 48;

double SquaredDistance(QPointF p, QPointF q) {
    const QPointF d = q - p;
    return QPointF::dotProduct(d, d);
}

}  // namespace

bool WithinPixels(QPointF p, QPointF q, double pixels) {
    return SquaredDistance(p, q) <= pixels * pixels;
}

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
        if (WithinPixels(pa, pb, kStraightPixels)) return true;
        const double m = a + (b - a) / 2.0;
        if (m == a || m == b) return false;  // no room left to shrink the jump
        const std::optional<QPointF> pm = sample(m);
        if (!pm) return false;
        const QPointF middle = (pa + pb) / 2.0;
        if (WithinPixels(*pm, middle, kStraightPixels)) return true;
        // distances compared squared
        if (SquaredDistance(*pm, middle) <= kStraightShare * kStraightShare * SquaredDistance(pa, pb)) {
            if (++straight >= kStraightInARow) return true;
        } else {
            straight = 0;
        }
        if (SquaredDistance(pa, *pm) >= SquaredDistance(*pm, pb)) {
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
