/*
 * Picks how many decimals the row numbers get, and writes them through engine::RoundedText.
 */
#include "tools/analysis/rownumbers.h"

#include <algorithm>

#include "engine/numbertext.h"

namespace analysis {

std::string RowNumber(double value, int decimals) {
    return engine::RoundedText(value, decimals);
}

int RangeDecimals(double xMin, double xMax) {
    const double width = xMax - xMin;
    int decimals = kRowDecimals;
    // For a width of 0.005: it is below 0.1, giving 4, and below 0.01, giving 5, but not below
    // 0.001, so the result is 5.
    for (double span = 0.1; decimals < kMostRowDecimals && width < span; span /= 10)
        ++decimals;
    return decimals;
}

int DecimalsApart(double x, const std::vector<double>& others, int decimals) {
    // Each round rewrites x and all the others at that precision. It stops at the first precision
    // where none of them match, or at kMostRowDecimals even if some still do.
    for (; decimals < kMostRowDecimals; ++decimals) {
        const std::string text = RowNumber(x, decimals);
        if (std::none_of(others.begin(), others.end(),
                         [&](double other) { return other != x && RowNumber(other, decimals) == text; }))
            break;
    }
    return decimals;
}

}  // namespace analysis
