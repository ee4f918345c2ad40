#include "plot/curves/bendfollow.h"

#include "plot/curves/continuitycheck.h"

namespace plot {

void FollowBends(const CurveSampler& sample, CurvePoint from, CurvePoint to, QSizeF view,
                 const std::function<void(CurvePoint, CurvePoint)>& piece, int halvings) {
    if (!NeedsContinuityCheck(from.pixel, to.pixel, view)) {
        piece(from, to);
        return;
    }
    const double m = from.at + (to.at - from.at) / 2.0;
    const std::optional<QPointF> pm = halvings > 0 && m != from.at && m != to.at ? sample(m) : std::nullopt;
    if (!pm || WithinPixels(*pm, (from.pixel + to.pixel) / 2.0, kBendPixels)) {
        piece(from, to);
        return;
    }
    FollowBends(sample, from, {m, *pm}, view, piece, halvings - 1);
    FollowBends(sample, {m, *pm}, to, view, piece, halvings - 1);
}

}  // namespace plot
