#pragma once

#include "plot/curves/implicitscan.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace plot {

// Whether a root y0 of one column and a root y1 of the next belong to one branch: the column
// half-way between them must have a root between them (widened by `margin` for flat pieces).
bool RootsConnect(const ColumnFunction& middleColumn, double y0, double y1, double margin);

// For each root of the current column, the index of the nearest root of the previous column that
// `connects` accepts, or nothing: that root starts a new branch. A previous root keeps at most the
// nearest of the roots that chose it on each side of it.
std::vector<std::optional<std::size_t>> LinkRoots(const std::vector<double>& previous,
                                                  const std::vector<double>& current,
                                                  const std::function<bool(double, double)>& connects);

}  // namespace plot
