#include "plot/curves/pointdrawing.h"

#include "plot/render/plotrender.h"

#include <numbers>

namespace plot {

namespace {
constexpr double kFullTurn = 2 * std::numbers::pi;
}

void DrawPoint(PlotRender& render, const PointRecord& record) {
    PlotSurface& surface = render.surface();
    const double cx = render.ToScreenX(record.PointX);
    const double cy = render.ToScreenY(record.PointY);
    surface.Arc(cx, cy, 6, 0, kFullTurn);
    surface.SetSourceColor(OleColorFromDouble(record.PointColor), 1.0);
    surface.Fill();
    if (record.PointFilled) return;
    surface.Arc(cx, cy, 4.5, 0, kFullTurn);
    surface.SetSourceColor(render.Settings().backgroundColor, 1.0);
    surface.Fill();
}

}  // namespace plot
