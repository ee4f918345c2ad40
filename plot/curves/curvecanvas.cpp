/*
 * Passes each curve stroke straight to the PlotSurface: lines, polylines and discs go at opacity
 * 1.0, and only the tint takes the caller's opacity.
 */
#include "plot/curves/curvecanvas.h"

#include <numbers>

namespace plot {

void SurfaceCanvas::Polyline(const QPolygonF& points, double width, engine::OleColor color) {
    surface_.DrawPolyline(points, width, color, 1.0);
}

void SurfaceCanvas::Line(QPointF from, QPointF to, double width, engine::OleColor color) {
    surface_.DrawLine(from.x(), from.y(), to.x(), to.y(), width, color, 1.0);
}

void SurfaceCanvas::Disc(QPointF centre, double radius, engine::OleColor color) {
    // A full turn from 0 to 2π traces the disc's outline, which Fill then paints in the source
    // colour.
    surface_.Arc(centre.x(), centre.y(), radius, 0, 2 * std::numbers::pi);
    surface_.SetSourceColor(color, 1.0);
    surface_.Fill();
}

void SurfaceCanvas::Tint(const std::vector<ColumnRun>& runs, engine::OleColor color, double opacity) {
    surface_.TintColumns(runs, color, opacity);
}

}  // namespace plot
