#pragma once

#include "engine/colors.h"
#include "plot/curves/domaincondition.h"
#include "plot/plotenums.h"

#include <string>

namespace plot {

class CurveCanvas;
class PlotRender;

// Marks where a curve's restricted domain ends: a filled disc where the bound belongs to the
// domain, a ring where it does not. A constant range of x marks its bounds on y = f(x); a range of
// y on x = f(y), and a single comparison with a curve that is no constant range, marks the points
// where the curve meets the condition's boundary (found by the root finder between from and to).
// Several conditions, polar and implicit curves get no marks. `formula` is the curve's own text.
void DrawDomainMarks(PlotRender& render, CurveCanvas& canvas, const DomainCondition& condition,
                     const std::string& formula, zSolvedFor kind, double from, double to,
                     engine::OleColor color);

}  // namespace plot
