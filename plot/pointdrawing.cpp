/*
 * Draws a point marker as two filled arcs. The outer disc is in the point's colour. For an
 * unfilled point, a smaller disc in the background colour is drawn over it, leaving a ring.
 */
#include "plot/pointdrawing.h"

#include "plot/plot.h"
#include "plot/plotrender.h"

#include <numbers>

namespace {
constexpr double kFullTurn = 2 * std::numbers::pi;
}

void DrawPoint(PlotRender& render, double x, double y, double color, bool filled) {
    PlotSurface& surface = render.surface();
    const double cx = render.ToScreenX(x);
    const double cy = render.ToScreenY(y);
    const OleColor ole = OleColorFromDouble(color);
    surface.Arc(cx, cy, 6, 0, kFullTurn);
    surface.SetSourceColor(ole, 1.0);
    surface.Fill();
    if (filled) return;
    surface.Arc(cx, cy, 4.5, 0, kFullTurn);
    surface.SetSourceColor(render.plot().BackgroundColor(), 1.0);
    surface.Fill();
}
