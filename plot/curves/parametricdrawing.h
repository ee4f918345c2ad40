#pragma once

#include "plot/curves/curverecords.h"

namespace plot {

class CurveCanvas;
class PlotRender;

// Draws the parametric record, Cartesian or polar, with the axes over it.
void DrawParametric(PlotRender& render, const ParametricRecord& record);
// The same with the curve drawn on `canvas` (the axes still go to the render's picture).
void DrawParametric(PlotRender& render, const ParametricRecord& record, CurveCanvas& canvas);

}  // namespace plot
