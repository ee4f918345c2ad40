#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace plot {

// An implicit equation lhs=rhs along one pixel column: lhs - (rhs) at a value of y, or nothing
// where it fails.
using ColumnFunction = std::function<std::optional<double>(double)>;

// The values of y in [yFrom, yTo] where the column function changes sign or is 0, ascending. The
// scan takes one sample per pixel row (`rows` rows); each sign change is refined by bisection, and
// one that the values grow towards, a pole, is dropped.
std::vector<double> ColumnRoots(const ColumnFunction& f, double yFrom, double yTo, int rows);

}  // namespace plot
