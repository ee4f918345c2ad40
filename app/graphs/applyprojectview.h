#pragma once

#include "app/core/projectdata.h"

class Plot;
class Terrain;

namespace graphs {

// Puts a project's view into a graph as opening the project does: the graph's quality, thickness,
// range and colours, and, when a 3D view is given, the box it draws in. The inputs, the tab and the
// lock are the caller's.
void ApplyProjectView(const core::ProjectData& project, Plot& plot, Terrain* surface = nullptr);

}  // namespace graphs
