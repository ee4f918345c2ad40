#include "surface3d/continuity.h"

#include <algorithm>
#include <cmath>

namespace surface3d {

namespace {

// Halvings before a step that is still large counts as a break: a continuous formula would have to be
// some thousands of box heights steep across the step to stay large.
constexpr int kHalvings = 12;

}  // namespace

bool PlainlyJoins(double first, double second, const Interval& shown) {
    return std::abs(second - first) <= shown.Width() / 4 || std::max(first, second) < shown.low ||
           std::min(first, second) > shown.high;
}

bool JoinsWithoutBreak(const std::function<std::optional<double>(double)>& along, double first, double second,
                       const Interval& shown) {
    if (PlainlyJoins(first, second, shown)) return true;
    const double small = shown.Width() / 4;
    double t0 = 0;
    double t1 = 1;
    double v0 = first;
    double v1 = second;
    for (int halving = 0; halving < kHalvings; ++halving) {
        if (std::abs(v1 - v0) <= small) return true;
        const double t = (t0 + t1) / 2;
        const std::optional<double> middle = along(t);
        if (!middle) return false;
        if (std::abs(*middle - v0) >= std::abs(v1 - *middle)) {
            t1 = t;
            v1 = *middle;
        } else {
            t0 = t;
            v0 = *middle;
        }
    }
    return std::abs(v1 - v0) <= small;
}

}  // namespace surface3d
