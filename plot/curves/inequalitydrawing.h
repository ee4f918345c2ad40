#pragma once

#include "plot/curves/curverecords.h"

namespace plot {

class PlotRender;

// Shades the inequality record (one inequality or a pair) and draws its boundaries.
void DrawInequality(PlotRender& render, const InequalityRecord& record);

}  // namespace plot
