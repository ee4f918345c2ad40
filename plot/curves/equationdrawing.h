#pragma once

#include "plot/curves/curverecords.h"

namespace plot {

class PlotRender;

// Draws one equation on the render's picture: y = f(x), x = f(y), r = f(theta) or an implicit
// equation, with its domain conditions, dashes, evaluation colours, end points and derivative.
void DrawEquation(PlotRender& render, const EquationRecord& record);

}  // namespace plot
