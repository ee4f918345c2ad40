#pragma once

#include "plot/curves/curverecords.h"

namespace plot {

class PlotRender;

// Shades the integral record under its curve, or between its two curves, and draws the curves.
void DrawIntegral(PlotRender& render, const IntegralRecord& record);

}  // namespace plot
