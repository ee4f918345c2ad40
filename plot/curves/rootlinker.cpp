#include "plot/curves/rootlinker.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace plot {

bool RootsConnect(const ColumnFunction& middleColumn, double y0, double y1, double margin) {
    const double low = std::min(y0, y1) - margin;
    const double high = std::max(y0, y1) + margin;
    const std::array<double, 3> probes{low, low + (high - low) / 2.0, high};
    std::optional<bool> firstNegative;
    for (double y : probes) {
        const std::optional<double> v = middleColumn(y);
        if (!v || !std::isfinite(*v)) continue;
        if (*v == 0.0) return true;
        if (!firstNegative) {
            firstNegative = *v < 0.0;
        } else if (*firstNegative != (*v < 0.0)) {
            return true;
        }
    }
    return false;
}

std::vector<std::optional<std::size_t>> LinkRoots(const std::vector<double>& previous,
                                                  const std::vector<double>& current,
                                                  const std::function<bool(double, double)>& connects) {
    std::vector<std::optional<std::size_t>> links(current.size());
    if (previous.empty()) return links;
    for (std::size_t i = 0; i < current.size(); ++i) {
        // previous is ascending: the nearest root is at the insertion point or just before it.
        const auto at = std::lower_bound(previous.begin(), previous.end(), current[i]);
        std::size_t nearest = static_cast<std::size_t>(at - previous.begin());
        if (nearest == previous.size() ||
            (nearest > 0 && current[i] - previous[nearest - 1] < previous[nearest] - current[i])) {
            --nearest;
        }
        if (connects(previous[nearest], current[i])) links[i] = nearest;
    }
    // Two roots that take the same root are the ends of a branch turning back there only when they
    // lie on either side of it; of several on one side, only the nearest continues it, and the others
    // (an arm leaving past the view's edge next to a crossing, say) start branches of their own.
    std::vector<std::optional<std::size_t>> below(previous.size());
    std::vector<std::optional<std::size_t>> above(previous.size());
    const auto distance = [&](std::size_t i) { return std::abs(current[i] - previous[*links[i]]); };
    for (std::size_t i = 0; i < current.size(); ++i) {
        if (!links[i]) continue;
        std::optional<std::size_t>& nearest =
            current[i] < previous[*links[i]] ? below[*links[i]] : above[*links[i]];
        if (!nearest || distance(i) < distance(*nearest)) nearest = i;
    }
    for (std::size_t i = 0; i < current.size(); ++i) {
        if (links[i] && below[*links[i]] != i && above[*links[i]] != i) links[i].reset();
    }
    return links;
}

}  // namespace plot
