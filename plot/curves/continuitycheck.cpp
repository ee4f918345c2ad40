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

// How far the steps from p to m and from m to q differ along the axis: twice the distance of the middle
// sample m from the middle of the chord.
double Unevenness(QPointF p, QPointF m, QPointF q, JumpAxis axis) {
    const QPointF offChord = 2.0 * m - p - q;
    switch (axis) {
        case JumpAxis::Rows:
            return std::abs(offChord.y());
        case JumpAxis::Columns:
            return std::abs(offChord.x());
        case JumpAxis::Both:
            break;
    }
    return std::hypot(offChord.x(), offChord.y());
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

namespace {

// Halves whose steps along the axis differ by more than this, in pixels, may hide a jump against the
// way the curve goes, so both are followed, and ends closer than a pixel are not yet taken as joined.
// A smooth curve's halves grow even by a factor of four with each halving, so the extra branches die
// out after a few; a jump keeps its halves as uneven as it is high.
constexpr double kUnevenPixels = kJoinedPixels / 2.0;
// Smaller halves one test may follow beside the larger ones; past these only the larger half is
// followed, as a curve too wild to settle would otherwise cost a sample per pixel of it.
constexpr int kSideBranches = 64;
// A smaller half longer than this along the axis spans more than a screen: a curve that bends over
// it is uneven without any jump, so only the larger half is followed until the halves are shorter.
constexpr double kSideBranchPixels = 4096.0;

struct Bisection {
    const CurveSampler& sample;
    JumpAxis axis;
    std::optional<QPointF>* middle;
    int sideBranches = kSideBranches;

    // Whether the curve joins pa at a to pb at b, the interval reached after `halvings` halvings from
    // the ends beforeA and beforeB.
    bool Joins(double a, QPointF pa, double b, QPointF pb, QPointF beforeA, QPointF beforeB, int halvings) {
        for (; halvings < kMaxHalvings; ++halvings) {
            const bool close = CloseEnough(pa, pb, axis);
            if (!close && halvings > 0 && JumpSettled(pa, pb, beforeA, beforeB)) return false;
            beforeA = pa;
            beforeB = pb;
            const double m = a + (b - a) / 2.0;
            if (m == a || m == b) return close;  // no room left to shrink the jump
            const std::optional<QPointF> pm = sample(m);
            if (halvings == 0 && middle != nullptr) *middle = pm;
            if (!pm) return false;
            const double left = JumpPixels(pa, *pm, axis);
            const double right = JumpPixels(*pm, pb, axis);
            const bool leftLarger = left >= right;
            const bool uneven = Unevenness(pa, *pm, pb, axis) > kUnevenPixels && sideBranches > 0 &&
                                std::min(left, right) <= kSideBranchPixels;
            if (close && !uneven) return true;
            if (uneven) {
                --sideBranches;
                const bool smallerJoins = leftLarger ? Joins(m, *pm, b, pb, beforeA, beforeB, halvings + 1)
                                                     : Joins(a, pa, m, *pm, beforeA, beforeB, halvings + 1);
                if (!smallerJoins) return false;
            }
            if (leftLarger) {
                b = m;
                pb = *pm;
            } else {
                a = m;
                pa = *pm;
            }
        }
        return false;
    }
};

}  // namespace

bool JoinsContinuously(const CurveSampler& sample, double a, QPointF pa, double b, QPointF pb,
                       std::optional<QPointF>* middle, JumpAxis axis) {
    Bisection bisection{sample, axis, middle};
    return bisection.Joins(a, pa, b, pb, pa, pb, 0);
}

bool RunsOnAsNeighbours(QPointF pa, QPointF pb, const NeighbourSteps& around) {
    return WithinPixels(pb - pa, (around.before + around.after) / 2.0, kStepMismatch) &&
           WithinPixels(around.before, around.after, kNeighbourBend);
}

}  // namespace plot
