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
// How far a segment's step may differ from the mean of its neighbours' steps, and how far these from
// each other, for it to run on as they do. The difference of the neighbours' steps is 16 times the
// curve's distance from the segment's chord at its middle.
constexpr double kStepMismatch = kJoinedPixels / 4.0;
constexpr double kNeighbourBend = 2.0 * kJoinedPixels;

double SquaredDistance(QPointF p, QPointF q) {
    const QPointF d = q - p;
    return QPointF::dotProduct(d, d);
}

// How far apart p and q lie along the axis.
double JumpPixels(QPointF p, QPointF q, JumpAxis axis) {
    switch (axis) {
        case JumpAxis::Rows:
            return std::abs(q.y() - p.y());
        case JumpAxis::Columns:
            return std::abs(q.x() - p.x());
        case JumpAxis::Both:
            break;
    }
    return std::sqrt(SquaredDistance(p, q));
}

}  // namespace

bool CloseEnough(QPointF p, QPointF q, JumpAxis axis) {
    return JumpPixels(p, q, axis) < kJoinedPixels && WithinPixels(p, q, kShortSegment);
}

bool NeedsContinuityCheck(QPointF p1, QPointF p2, QSizeF view, JumpAxis axis) {
    if (CloseEnough(p1, p2, axis)) return false;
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
                       std::optional<QPointF>* middle, JumpAxis axis) {
    QPointF beforeA = pa;
    QPointF beforeB = pb;
    for (int i = 0; i < kMaxHalvings; ++i) {
        if (CloseEnough(pa, pb, axis)) return true;
        if (i > 0 && JumpSettled(pa, pb, beforeA, beforeB)) return false;
        beforeA = pa;
        beforeB = pb;
        const double m = a + (b - a) / 2.0;
        if (m == a || m == b) return false;  // no room left to shrink the jump
        const std::optional<QPointF> pm = sample(m);
        if (i == 0 && middle != nullptr) *middle = pm;
        if (!pm) return false;
        if (JumpPixels(pa, *pm, axis) >= JumpPixels(*pm, pb, axis)) {
            b = m;
            pb = *pm;
        } else {
            a = m;
            pa = *pm;
        }
    }
    return false;
}

bool RunsOnAsNeighbours(QPointF pa, QPointF pb, const NeighbourSteps& around) {
    return WithinPixels(pb - pa, (around.before + around.after) / 2.0, kStepMismatch) &&
           WithinPixels(around.before, around.after, kNeighbourBend);
}

}  // namespace plot
