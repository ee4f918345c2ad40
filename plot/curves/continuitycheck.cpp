#include "plot/curves/continuitycheck.h"

#include <algorithm>
#include <cmath>

namespace plot {

namespace {

// Halvings before a jump that does not shrink is taken as a break.
constexpr int kMaxHalvings = 48;
// A jump whose ends lie within this much of a pixel across and that shrinks by less than this share
// of itself from one halving to the next has settled: a step's riser, which halving leaves as it is.
constexpr double kSliverPixels = 1.0 / 64.0;
constexpr double kSettledShare = 0.99;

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
    if (SquaredDistance(p1, p2) < kJoinedPixels * kJoinedPixels) return false;
    const bool above = p1.y() < 0 && p2.y() < 0;
    const bool below = p1.y() > view.height() && p2.y() > view.height();
    const bool left = p1.x() < 0 && p2.x() < 0;
    const bool right = p1.x() > view.width() && p2.x() > view.width();
    return !(above || below || left || right);
}

bool JumpSettled(QPointF p, QPointF q, QPointF beforeP, QPointF beforeQ) {
    const QPointF d = q - p;
    const bool sliver = std::min(std::abs(d.x()), std::abs(d.y())) < kSliverPixels;
    return sliver &&
           SquaredDistance(p, q) >= kSettledShare * kSettledShare * SquaredDistance(beforeP, beforeQ);
}

bool JoinsContinuously(const CurveSampler& sample, double a, QPointF pa, double b, QPointF pb,
                       std::optional<QPointF>* middle) {
    QPointF beforeA = pa;
    QPointF beforeB = pb;
    for (int i = 0; i < kMaxHalvings; ++i) {
        if (SquaredDistance(pa, pb) < kJoinedPixels * kJoinedPixels) return true;
        if (i > 0 && JumpSettled(pa, pb, beforeA, beforeB)) return false;
        beforeA = pa;
        beforeB = pb;
        const double m = a + (b - a) / 2.0;
        if (m == a || m == b) return false;  // no room left to shrink the jump
        const std::optional<QPointF> pm = sample(m);
        if (i == 0 && middle != nullptr) *middle = pm;
        if (!pm) return false;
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
