#include "plot/curves/implicitscan.h"

#include <algorithm>
#include <cmath>

namespace plot {

namespace {

// Halvings of one pixel row: a root is placed to a thousandth of a row.
constexpr int kRootHalvings = 10;
// The first pass samples every this many rows; only the stretches between its samples where a root
// may hide are scanned row by row.
constexpr int kCoarseRows = 8;

std::optional<double> Finite(const ColumnFunction& f, double y) {
    const std::optional<double> v = f(y);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

// The root of a sign change between a and b, or nothing when the change is a pole.
std::optional<double> Refine(const ColumnFunction& f, double a, double fa, double b, double fb) {
    const double bound = std::max(std::abs(fa), std::abs(fb));
    for (int i = 0; i < kRootHalvings; ++i) {
        const double m = a + (b - a) / 2.0;
        const std::optional<double> fm = Finite(f, m);
        if (!fm) return std::nullopt;
        if (std::abs(*fm) > std::abs(fa) && std::abs(*fm) > std::abs(fb)) return std::nullopt;
        if (*fm == 0.0) return m;
        if ((*fm < 0.0) == (fa < 0.0)) {
            a = m;
            fa = *fm;
        } else {
            b = m;
            fb = *fm;
        }
    }
    const double r = a + (b - a) / 2.0;
    const std::optional<double> fr = Finite(f, r);
    if (!fr || std::abs(*fr) > bound) return std::nullopt;
    return r;
}

RowSign SignOf(const std::optional<double>& value) {
    if (!value) return RowSign::Failed;
    if (*value < 0.0) return RowSign::Negative;
    return *value > 0.0 ? RowSign::Positive : RowSign::Zero;
}

}  // namespace

int ColumnRows(double height) {
    if (!(height >= 1.0)) return 1;
    return static_cast<int>(std::lround(std::min(height, double{kMaxColumnRows})));
}

std::vector<double> ColumnRoots(const ColumnFunction& f, double yFrom, double yTo, int rows) {
    return ScanColumn(f, yFrom, yTo, rows).roots;
}

ColumnScan ScanColumn(const ColumnFunction& f, double yFrom, double yTo, int rows) {
    ColumnScan scan;
    std::vector<double>& roots = scan.roots;
    rows = std::clamp(rows, 1, kMaxColumnRows);
    const double step = (yTo - yFrom) / rows;
    if (!std::isfinite(step) || step <= 0.0) return scan;
    const auto rowY = [&](int k) { return yFrom + k * step; };

    // The coarse samples, every kCoarseRows rows and at the last row.
    std::vector<int> at;
    for (int k = 0; k < rows; k += kCoarseRows)
        at.push_back(k);
    at.push_back(rows);
    std::vector<std::optional<double>> coarse(at.size());
    for (std::size_t i = 0; i < at.size(); ++i)
        coarse[i] = Finite(f, rowY(at[i]));

    // Stretch i runs from coarse sample i to i + 1. It is scanned row by row where a root may hide
    // in it: its values change sign or fail, the values turn next to it (a tip, two roots close
    // together, a crossing), or it is the first or the last.
    const std::size_t stretches = at.size() - 1;
    std::vector<bool> fine(stretches, false);
    fine.front() = fine.back() = true;
    for (std::size_t i = 0; i < stretches; ++i) {
        const std::optional<double>& a = coarse[i];
        const std::optional<double>& b = coarse[i + 1];
        if (!a || !b || *a == 0.0 || *b == 0.0 || (*a < 0.0) != (*b < 0.0)) fine[i] = true;
        if (i > 0 && a && b && coarse[i - 1]) {
            const bool falling = *a <= *coarse[i - 1];
            const bool rising = *a >= *coarse[i - 1];
            if ((falling && *b >= *a) || (rising && *b <= *a)) fine[i - 1] = fine[i] = true;
        }
    }

    // Row by row as a full scan would go, skipping the stretches that hold no root; a skipped stretch
    // ends on a coarse sample, whose value carries on.
    std::optional<double> previous;
    double previousY = yFrom;
    const auto visit = [&](int k, const std::optional<double>& value) {
        const double y = rowY(k);
        const RowSign sign = SignOf(value);
        if (scan.signs.empty() || scan.signs.back().sign != sign) scan.signs.push_back({k, sign});
        if (value && *value == 0.0) {
            roots.push_back(y);
        } else if (value && previous && *previous != 0.0 && (*value < 0.0) != (*previous < 0.0)) {
            if (const std::optional<double> r = Refine(f, previousY, *previous, y, *value))
                roots.push_back(*r);
        }
        previous = value;
        previousY = y;
    };
    visit(0, coarse.front());
    for (std::size_t i = 0; i < stretches; ++i) {
        if (fine[i]) {
            for (int k = at[i] + 1; k < at[i + 1]; ++k)
                visit(k, Finite(f, rowY(k)));
        }
        visit(at[i + 1], coarse[i + 1]);
    }
    return scan;
}

}  // namespace plot
