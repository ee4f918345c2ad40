#include "plot/curves/curvecanvas.h"

#include "plot/render/plotsurface.h"

namespace plot {

void SurfaceCanvas::Polyline(const QPolygonF& points, double width, OleColor color) {
    surface_.DrawPolyline(points, width, color, 1.0);
}

}  // namespace plot
