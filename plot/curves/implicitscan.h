#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace plot {

// An implicit equation lhs=rhs along one pixel column: lhs - (rhs) at a value of y, or nothing
// where it fails.
using ColumnFunction = std::function<std::optional<double>(double)>;

// The values of y in [yFrom, yTo] where the column function changes sign or is 0, ascending, as a
// scan with one sample per pixel row (`rows` rows) finds them: each sign change is refined by
// bisection, and one that the values grow towards, a pole, is dropped. A first pass samples every
// few rows, and only the stretches where a root may hide (a change of sign, a failure, values that
// turn, the two ends) are scanned row by row.
std::vector<double> ColumnRoots(const ColumnFunction& f, double yFrom, double yTo, int rows);

}  // namespace plot
