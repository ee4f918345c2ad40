/*
 * Draws a point record at its screen position as a disc of radius 6 in its colour; an unfilled
 * point then gets a smaller background-coloured disc on top, leaving a ring.
 */
#include "plot/curves/pointdrawing.h"

#include "plot/curves/curvecanvas.h"
#include "plot/render/plotrender.h"

namespace plot {

void DrawPoint(PlotRender& render, const PointRecord& record) {
    SurfaceCanvas canvas(render.surface());
    DrawPoint(render, record, canvas);
}

void DrawPoint(PlotRender& render, const PointRecord& record, CurveCanvas& canvas) {
    const QPointF centre(render.ToScreenX(record.PointX), render.ToScreenY(record.PointY));
    canvas.Disc(centre, 6, record.PointColor);
    if (record.PointFilled) return;
    // Must follow the outer disc to cover its middle; radius 6 minus 4.5 leaves a ring 1.5 pixels
    // wide.
    canvas.Disc(centre, 4.5, render.Settings().backgroundColor);
}

}  // namespace plot
