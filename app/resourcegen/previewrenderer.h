#pragma once

#include "app/core/projectdata.h"

#include <QImage>
#include <QSize>

namespace resourcegen {

// A project drawn as the main window would draw it after loading: the graph's settings and range
// applied, the input replayed through the plot-everything driver into an offscreen graph of the
// given size (or into a 3D view when the project's 3D tab is selected). A null image when the
// drawing failed or did not finish.
QImage RenderPreview(const core::ProjectData& project, QSize size);

}  // namespace resourcegen
