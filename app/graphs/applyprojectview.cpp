/*
 * Copies a project's saved view into a plot and, when one is given, the box of a 3D terrain.
 */
#include "app/graphs/applyprojectview.h"

#include "plot/plot.h"
#include "surface3d/terrain.h"

namespace graphs {

void ApplyProjectView(const core::ProjectData& project, Plot& plot, Terrain* surface) {
    plot.setQuality(project.quality);
    plot.setPlotThickness(project.thickness);
    plot.SetRange(project.range);
    // The stored colours are cast to engine::OleColor.
    plot.setAxisColor(static_cast<engine::OleColor>(project.axisColor));
    plot.setBackgroundColor(static_cast<engine::OleColor>(project.backColor));
    if (!surface) return;
    surface->setBox(project.surface.box);
}

}  // namespace graphs
