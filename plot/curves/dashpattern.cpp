#include "plot/curves/dashpattern.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace plot {

namespace {

constexpr double kPeriod = DashPattern::kOnPixels + DashPattern::kOffPixels;

// The shares of the way from p to q where the line enters and leaves the rectangle, or nothing when
// it misses it (Liang and Barsky's clipping).
std::optional<std::pair<double, double>> SharesWithin(QPointF p, QPointF q, const QRectF& rect) {
    const QPointF d = q - p;
    double enter = 0.0;
    double leave = 1.0;
    const auto edge = [&](double towards, double room) {
        // the line moves `towards` the edge per share of the way, with `room` left to it at p
        if (towards == 0.0) return room >= 0.0;
        const double share = room / towards;
        if (towards < 0.0) {
            enter = std::max(enter, share);
        } else {
            leave = std::min(leave, share);
        }
        return enter <= leave;
    };
    if (edge(-d.x(), p.x() - rect.left()) && edge(d.x(), rect.right() - p.x()) &&
        edge(-d.y(), p.y() - rect.top()) && edge(d.y(), rect.bottom() - p.y())) {
        return std::make_pair(enter, leave);
    }
    return std::nullopt;
}

}  // namespace

void DashPattern::MoveOn(double pixels) {
    if (std::isfinite(pixels)) at_ = std::fmod(at_ + pixels, kPeriod);
}

void DashPattern::Walk(QPointF p, QPointF q, const std::function<void(QPointF, QPointF, bool)>& part) {
    const QPointF d = q - p;
    const double length = std::hypot(d.x(), d.y());
    if (!(length > 0.0) || !std::isfinite(length)) return;
    const std::optional<std::pair<double, double>> within = SharesWithin(p, q, seen_);
    if (!within) {
        MoveOn(length);
        return;
    }
    MoveOn(length * within->first);
    const double end = length * within->second;
    double done = length * within->first;
    while (done < end) {
        const bool on = at_ < kOnPixels;
        const double phaseEnd = on ? kOnPixels : kPeriod;
        const double until = std::min(end, done + (phaseEnd - at_));
        if (!(until > done)) break;  // no room left in a double to go on
        part(p + d * (done / length), p + d * (until / length), on);
        at_ += until - done;
        if (at_ >= kPeriod) at_ = 0.0;
        done = until;
    }
    MoveOn(length - end);
}

}  // namespace plot
