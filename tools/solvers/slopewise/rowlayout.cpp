/*
 * Works out each row's top from the sizes of the editors above it, pushing rows down as those
 * editors grow.
 */
#include "tools/solvers/slopewise/rowlayout.h"

#include <algorithm>

namespace slopewise {

namespace {

constexpr int kFirstRowTop = 2070;
constexpr int kNthRowTop = 3660;
constexpr int kGapBelowFormula = 460;
constexpr int kGapBelowFirst = 520;
constexpr int kSeparatorGap = 360;
constexpr int kOrderMarkRaise = 39;

}  // namespace

RowTops ArrangeRows(const RowSizes& s) {
    RowTops t;
    t.formulaLabel = s.formulaTop + s.formulaLineMiddle - s.formulaLabelHeight / 2;
    // With the default sizes, 240+450+460 is 1150, which is below 2070, so f' stays at 2070. Then
    // 2070+450+520 is 3040, so the n-th row stays at 3660.
    t.firstEditor = std::max(s.formulaTop + s.formulaHeight + kGapBelowFormula, kFirstRowTop);
    t.firstLabel = t.firstEditor + s.firstLineMiddle - s.firstLabelHeight / 2;
    t.nthEditor = std::max(kNthRowTop, t.firstEditor + s.firstHeight + kGapBelowFirst);
    t.nthLabel = t.nthEditor + s.nthLineMiddle - s.nthLabelHeight / 2;
    t.orderMark = t.nthLabel - kOrderMarkRaise;
    t.formulaSeparator = s.formulaTop + s.formulaHeight + kSeparatorGap;
    t.firstSeparator = t.firstEditor + s.firstHeight + kSeparatorGap;
    return t;
}

}  // namespace slopewise
