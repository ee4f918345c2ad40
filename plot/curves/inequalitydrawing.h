#pragma once

#include "plot/curves/curverecords.h"

namespace plot {

class CurveCanvas;
class PlotRender;

// Shades the inequality record (one inequality or a pair) and draws its boundaries.
void DrawInequality(PlotRender& render, const InequalityRecord& record);
// The same drawn on `canvas`.
void DrawInequality(PlotRender& render, const InequalityRecord& record, CurveCanvas& canvas);

}  // namespace plot
