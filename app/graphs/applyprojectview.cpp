#include "app/graphs/applyprojectview.h"

#include "plot/plot.h"
#include "surface3d/terrain.h"

namespace graphs {

void ApplyProjectView(const core::ProjectData& project, Plot& plot, Terrain* surface) {
    plot.setQuality(project.quality);
    plot.setPlotThickness(project.thickness);
    plot.SetRange(project.range);
    plot.setAxisColor(static_cast<OleColor>(project.axisColor));
    plot.setBackgroundColor(static_cast<OleColor>(project.backColor));
    if (!surface) return;
    const core::ProjectSurface& box = project.surface;
    surface->setXMin(box.xMin);
    surface->setXMax(box.xMax);
    surface->setYMin(box.yMin);
    surface->setYMax(box.yMax);
    surface->setZMin(box.zMin);
    surface->setZMax(box.zMax);
}

}  // namespace graphs
