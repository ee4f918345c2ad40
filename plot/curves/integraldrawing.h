#pragma once

#include "plot/curves/curverecords.h"

namespace plot {

class CurveCanvas;
class PlotRender;

// Shades the integral record under its curve, or between its two curves, and draws the curves.
void DrawIntegral(PlotRender& render, const IntegralRecord& record);
// The same drawn on `canvas` (the axes still go to the render's picture).
void DrawIntegral(PlotRender& render, const IntegralRecord& record, CurveCanvas& canvas);

}  // namespace plot
