/*
 * Empties the equation and point stores in place: the arrays keep their sizes, and the vector of
 * extra points also frees its memory.
 */
#include "plot/plotstorage.h"

namespace plot {

void PlotStorage::ClearEquationSlots() {
    for (EquationRecord& slot : equations_) {
        slot.EqText.clear();
        slot.EqColor = 0;
        slot.EqAsymptote = false;
        slot.EqSolvedFor = zSolvedFor{0};
        slot.EqDerivative = false;
    }
}

void PlotStorage::ClearPointSlots() {
    points_.fill(PointRecord{});
    morePoints.clear();
    morePoints.shrink_to_fit();
}

}  // namespace plot
