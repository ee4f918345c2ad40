#include "plot/curves/bendfollow.h"

#include "plot/curves/continuitycheck.h"

#include <cmath>

namespace plot {

namespace {

// Pieces shorter than this, in pixels, show no corner.
constexpr double kCornerless = 1.0;

struct Follower {
    const CurveSampler& sample;
    QSizeF view;
    const std::function<void(CurvePoint, CurvePoint)>& piece;
    bool quarters;

    // The curve at `at` when the point a fraction `share` along the chord from `from` to `to` lies
    // within the tolerance of it; nothing otherwise.
    bool OnChord(std::optional<QPointF> at, CurvePoint from, CurvePoint to, double share) const {
        return at && WithinPixels(*at, from.pixel + (to.pixel - from.pixel) * share, kBendPixels);
    }

    void Follow(CurvePoint from, CurvePoint to, int halvings, std::optional<QPointF> middle) const {
        // A short piece is straight at once, unless the quarters are asked for: then its middle is
        // looked at, as a curve may wind far between two samples that lie close together.
        const bool needed = NeedsContinuityCheck(from.pixel, to.pixel, view) &&
                            !WithinPixels(from.pixel, to.pixel, kShortSegment);
        if (!needed && !(quarters && WithinPixels(from.pixel, to.pixel, kShortSegment))) {
            piece(from, to);
            return;
        }
        const double m = from.at + (to.at - from.at) / 2.0;
        if (halvings <= 0 || m == from.at || m == to.at) {
            piece(from, to);
            return;
        }
        if (!middle) middle = sample(m);
        if (!middle) {
            piece(from, to);
            return;
        }
        // an S-bend may put the middle on the chord: the quarters of a long piece are looked at too
        // when asked for
        std::optional<QPointF> first;
        std::optional<QPointF> last;
        bool straight =
            OnChord(middle, from, to, 0.5) && (!quarters || TurnsGently(from.pixel, *middle, to.pixel));
        if (straight && quarters && needed) {
            first = sample(from.at + (m - from.at) / 2.0);
            last = sample(m + (to.at - m) / 2.0);
            straight = (!first || OnChord(first, from, to, 0.25)) && (!last || OnChord(last, from, to, 0.75));
        }
        if (straight) {
            piece(from, to);
            return;
        }
        Follow(from, {m, *middle}, halvings - 1, first);
        Follow({m, *middle}, to, halvings - 1, last);
    }
};

}  // namespace

bool TurnsGently(QPointF a, QPointF m, QPointF b) {
    const QPointF first = m - a;
    const QPointF second = b - m;
    if (WithinPixels(a, b, kCornerless) && WithinPixels(a, m, kCornerless)) return true;
    const double turn =
        std::atan2(first.x() * second.y() - first.y() * second.x(), QPointF::dotProduct(first, second));
    return std::abs(turn) <= kLargestTurn;
}

void FollowBends(const CurveSampler& sample, CurvePoint from, CurvePoint to, QSizeF view,
                 const std::function<void(CurvePoint, CurvePoint)>& piece, bool quarters) {
    Follower{sample, view, piece, quarters}.Follow(from, to, kBendHalvings, std::nullopt);
}

}  // namespace plot
