#pragma once

#include "plot/curves/curverecords.h"

namespace plot {

class PlotRender;

// Draws the parametric record, Cartesian or polar, with the axes over it.
void DrawParametric(PlotRender& render, const ParametricRecord& record);

}  // namespace plot
