#pragma once

#include "plot/curves/curverecords.h"

namespace plot {

class CurveCanvas;
class PlotRender;

// Draws one equation on the render's picture: y = f(x), x = f(y), r = f(theta) or an implicit
// equation, with its domain conditions, dashes, evaluation colours, end points and derivative.
void DrawEquation(PlotRender& render, const EquationRecord& record);
// The same with the curves drawn on `canvas`.
void DrawEquation(PlotRender& render, const EquationRecord& record, CurveCanvas& canvas);

}  // namespace plot
