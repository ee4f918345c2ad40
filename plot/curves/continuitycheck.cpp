#include "plot/curves/continuitycheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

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

namespace {

// A halving's unevenness is twice its middle sample's distance from the middle of the chord. On a
// smooth curve it falls about four times with each halving, so that four times the unevenness of the
// half followed next foretells it but for a residue, which in turn falls about eight times with each
// halving. A jump in the half set aside stays in the residue whole, and eight times the next residue
// does not explain it: against the way a steep curve goes such a jump leaves its half the one with
// the smaller step, where the bisection does not look, so a residue this much larger (along the axis,
// in pixels) than eight times the next has that half checked as well. Near a pole or at log's edge
// at 0 the residues fall more slowly than that, and the bisection goes on there alone. A half checked
// on suspicion is joined only where its ends lie closer than a pixel and the halving that led there
// left its halves even to this much: a jump against the curve's way may leave the ends close, but
// never the halves even.
constexpr double kResiduePixels = kJoinedPixels / 2.0;
constexpr double kResidueFall = 8.0;
// The fall of a residue from one halving to the next, at least, that shows a smooth curve.
constexpr double kSmoothFall = 6.0;
// Samples the checks on suspicion may take. Past them the halves set aside are taken as the bisection
// found them.
constexpr int kSuspicionSamples = 32;

// The length of d along the axis.
double Along(QPointF d, JumpAxis axis) {
    return JumpPixels(QPointF(), d, axis);
}

// A stretch of the curve from a (pixel pa) to b (pixel pb) to be checked.
struct Stretch {
    double a;
    QPointF pa;
    double b;
    QPointF pb;
    // Checked because a halving hinted at a jump in it: close ends do not settle it.
    bool suspect;
    // The jump the halving hinted at, from a to b, when known: the bisection follows the half that
    // holds it.
    QPointF jump;
};

// A halving of the bisection: the half it set aside, its unevenness, and once the next halving is
// known its residue.
struct Halving {
    Stretch aside;
    // Which half the half set aside is: a jump in the second one adds to the unevenness, one in the
    // first takes from it.
    bool second;
    QPointF uneven;
    std::optional<QPointF> residue;
    // What the next residue leaves unexplained of this one, where it goes against it: a jump, or a
    // residue that falls more slowly than a smooth curve's.
    std::optional<QPointF> excess;

    // The half set aside, checked for a jump the size of `hint` (the residue, or the unevenness).
    Stretch Suspected(QPointF hint) const {
        Stretch half = aside;
        half.jump = second ? hint : -hint;
        return half;
    }
};

// The last few halvings of a bisection, the latest last.
class Recent {
  public:
    static constexpr std::size_t kKept = 3;

    bool Empty() const { return size_ == 0; }
    std::size_t Size() const { return size_; }
    Halving& operator[](std::size_t i) { return halvings_[i]; }
    Halving& Back() { return halvings_[size_ - 1]; }
    // Adds the latest halving, dropping the oldest one kept.
    void Add(const Halving& halving) {
        if (size_ == kKept) {
            std::move(halvings_.begin() + 1, halvings_.end(), halvings_.begin());
            --size_;
        }
        halvings_[size_++] = halving;
    }

  private:
    std::array<Halving, kKept> halvings_{};
    std::size_t size_ = 0;
};

class Bisection {
  public:
    Bisection(const CurveSampler& sample, JumpAxis axis) : sample_(sample), axis_(axis) {}

    // Whether the stretch, and every half set aside on suspicion on the way, run without a break.
    // The first halving goes to `halving` when asked for.
    bool Joins(const Stretch& first, FirstHalving* halving) {
        std::vector<Stretch> left;
        halving_ = halving;
        if (!Follow(first, left)) return false;
        halving_ = nullptr;
        while (!left.empty()) {
            const Stretch next = left.back();
            left.pop_back();
            if (suspicionLeft_ <= 0) break;
            if (!Follow(next, left)) return false;
        }
        return true;
    }

  private:
    // The bisection of one stretch, following the half with the larger step; the halves it sets
    // aside that may hide a jump go to `left`.
    bool Follow(Stretch s, std::vector<Stretch>& left) {
        QPointF beforeA = s.pa;
        QPointF beforeB = s.pb;
        // the last three halvings, the latest last
        Recent recent;
        for (int i = 0; i < kMaxHalvings; ++i) {
            const bool close = CloseEnough(s.pa, s.pb, axis_);
            if (close &&
                (!s.suspect || (!recent.Empty() && Along(recent.Back().uneven, axis_) < kResiduePixels))) {
                // the last halvings have none after them to compare with
                if (recent.Size() >= 2 && Along(*recent[recent.Size() - 2].residue, axis_) >= kResiduePixels)
                    Suspect(recent[recent.Size() - 2].Suspected(*recent[recent.Size() - 2].residue), left);
                if (!recent.Empty() && Along(recent.Back().uneven, axis_) >= kResiduePixels)
                    Suspect(recent.Back().Suspected(recent.Back().uneven), left);
                return true;
            }
            if (i > 0 && JumpSettled(s.pa, s.pb, beforeA, beforeB)) return false;
            beforeA = s.pa;
            beforeB = s.pb;
            const double m = s.a + (s.b - s.a) / 2.0;
            if (m == s.a || m == s.b) return close;  // no room left to shrink the jump
            const std::optional<QPointF> pm = Sample(m, s.suspect);
            if (!pm) return false;
            const QPointF uneven = s.pa + s.pb - 2.0 * *pm;
            if (!recent.Empty()) recent.Back().residue = recent.Back().uneven - 4.0 * uneven;
            Weigh(recent, left);
            const bool followFirst = FollowFirst(s, *pm, uneven);
            if (i == 0 && halving_ != nullptr) *halving_ = {pm, followFirst};
            if (followFirst) {
                recent.Add(Halving{{m, *pm, s.b, s.pb, true, {}}, true, uneven, std::nullopt, {}});
                s.b = m;
                s.pb = *pm;
            } else {
                recent.Add(Halving{{s.a, s.pa, m, *pm, true, {}}, false, uneven, std::nullopt, {}});
                s.a = m;
                s.pa = *pm;
            }
        }
        return false;
    }

    // Weighs the halvings whose residues are known: a halving whose residue the next one does not
    // explain has its half set aside suspected, at once where the excess goes the residue's way, and
    // else once the residues after it fall as a smooth curve's do (near a pole they fall more slowly).
    void Weigh(Recent& recent, std::vector<Stretch>& left) const {
        const std::size_t n = recent.Size();
        if (n >= 3 && recent[n - 3].excess &&
            Along(*recent[n - 1].residue, axis_) <= Along(*recent[n - 2].residue, axis_) / kSmoothFall)
            Suspect(recent[n - 3].Suspected(*recent[n - 3].excess), left);
        if (n >= 2) {
            Halving& h = recent[n - 2];
            const QPointF excess = *h.residue - kResidueFall * *recent[n - 1].residue;
            if (Along(excess, axis_) < kResiduePixels) return;
            if (Dot(excess, *h.residue) > 0) {
                Suspect(h.Suspected(excess), left);
            } else {
                h.excess = excess;
            }
        }
    }

    // Whether the bisection of `s` follows its first half, `middle` being its middle sample: the one
    // that holds the jump expected in it, or else the one with the larger step.
    bool FollowFirst(const Stretch& s, QPointF middle, QPointF uneven) const {
        if (s.jump != QPointF()) return Dot(uneven, s.jump) < 0;
        return FollowsFirstHalf(s.pa, middle, s.pb, axis_);
    }

    // The dot product of u and v along the axis.
    double Dot(QPointF u, QPointF v) const {
        switch (axis_) {
            case JumpAxis::Rows:
                return u.y() * v.y();
            case JumpAxis::Columns:
                return u.x() * v.x();
            case JumpAxis::Both:
                break;
        }
        return QPointF::dotProduct(u, v);
    }

    void Suspect(const Stretch& half, std::vector<Stretch>& left) const {
        if (suspicionLeft_ > 0) left.push_back(half);
    }

    std::optional<QPointF> Sample(double at, bool suspect) {
        if (suspect) --suspicionLeft_;
        return sample_(at);
    }

    const CurveSampler& sample_;
    JumpAxis axis_;
    int suspicionLeft_ = kSuspicionSamples;
    FirstHalving* halving_ = nullptr;
};

}  // namespace

bool JoinsContinuously(const CurveSampler& sample, double a, QPointF pa, double b, QPointF pb,
                       FirstHalving* first, JumpAxis axis) {
    Bisection bisection(sample, axis);
    return bisection.Joins({a, pa, b, pb, false, {}}, first);
}

bool FollowsFirstHalf(QPointF pa, QPointF pm, QPointF pb, JumpAxis axis) {
    return JumpPixels(pa, pm, axis) >= JumpPixels(pm, pb, axis);
}

bool JoinsNearBreak(const CurveSampler& sample, double a, QPointF pa, double b, QPointF pb, JumpAxis axis) {
    Bisection bisection(sample, axis);
    return bisection.Joins({a, pa, b, pb, true, {}}, nullptr);
}

bool RunsOnAsNeighbours(QPointF pa, QPointF pb, const NeighbourSteps& around) {
    const QPointF step = pb - pa;
    // the step between `before` and `after` of the cubic through the steps around it
    const auto foretold = [&](QPointF earlier) { return around.before + (around.after - earlier) / 3.0; };
    return WithinPixels(step, (around.before + around.after) / 2.0, kStepMismatch) &&
           WithinPixels(around.before, around.after, kNeighbourBend) &&
           (!around.earlier || WithinPixels(step, foretold(*around.earlier), kStepMismatch));
}

}  // namespace plot
