#pragma once

#include "plot/curves/curverecords.h"

namespace plot {

class CurveCanvas;
class PlotRender;

// One point at world (PointX, PointY): a filled disc of radius 6, or a ring 1.5 pixels wide whose
// inside is opaque background colour (also on a transparent background).
void DrawPoint(PlotRender& render, const PointRecord& record);
// The same drawn on `canvas`.
void DrawPoint(PlotRender& render, const PointRecord& record, CurveCanvas& canvas);

}  // namespace plot
