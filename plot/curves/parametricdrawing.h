#pragma once

#include "plot/curves/curverecords.h"

namespace plot {

class CurveCanvas;
class PlotRender;

// Draws the parametric record, Cartesian or polar, over the axes.
void DrawParametric(PlotRender& render, const ParametricRecord& record);
// The same with the curve drawn on `canvas`.
void DrawParametric(PlotRender& render, const ParametricRecord& record, CurveCanvas& canvas);

}  // namespace plot
