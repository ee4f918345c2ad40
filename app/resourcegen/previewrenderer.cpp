#include "app/resourcegen/previewrenderer.h"

#include "app/core/plotalldriver.h"
#include "app/core/programstate.h"
#include "app/core/projectplothost.h"
#include "app/core/viewswitchcommands.h"
#include "app/mainwindow/plotadapter.h"
#include "app/mainwindow/terrainadapter.h"
#include "plot/plot.h"
#include "surface3d/terrain.h"

#include <QEventLoop>
#include <QTimer>

namespace resourcegen {

namespace {

constexpr int kSurfaceTab = 3;
// A 3D drawing that takes longer than this is given up.
constexpr int kSurfaceTimeoutMs = 60000;

void ApplySettings(const core::ProjectData& project, Plot& plot) {
    plot.setQuality(project.quality);
    plot.setPlotThickness(project.thickness);
    plot.SetRange(project.xMin, project.xMax, project.yMin, project.yMax);
    plot.setAxisColor(static_cast<OleColor>(project.axisColor));
    plot.setBackgroundColor(static_cast<OleColor>(project.backColor));
}

// The ribbon's view switches start as the graph's own settings.
std::map<int, bool> ViewSwitches(const Plot& plot) {
    std::map<int, bool> switches{{core::kSwitchTransparentBackground, plot.TransparentBackground()}};
    for (const core::ViewSwitchCommand& entry : core::kViewSwitchCommands)
        switches.emplace(entry.command, plot.Shows(entry.which));
    return switches;
}

QImage RenderSurface(const core::ProjectData& project, QSize size, core::ProgramState& state,
                     core::PlotAllHost& host, core::PlotTarget& plot) {
    Terrain terrain;
    terrain.resize(size);
    const core::ProjectSurface& s = project.surface;
    terrain.setXMin(s.xMin);
    terrain.setXMax(s.xMax);
    terrain.setYMin(s.yMin);
    terrain.setYMax(s.yMax);
    terrain.setZMin(s.zMin);
    terrain.setZMax(s.zMax);
    mainwindow::TerrainAdapter surface(&terrain);
    surface.StartEngine();

    QEventLoop loop;
    bool finished = false;
    QObject::connect(&terrain, &Terrain::Finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(kSurfaceTimeoutMs, &loop, &QEventLoop::quit);
    core::PlotAll(state, host, plot, &surface);
    loop.exec();
    return finished ? terrain.Picture() : QImage();
}

}  // namespace

QImage RenderPreview(const core::ProjectData& project, QSize size) {
    Plot plot;
    plot.resize(size);
    ApplySettings(project, plot);
    core::ProgramState state;
    core::ProjectPlotHost host(project, ViewSwitches(plot));
    mainwindow::PlotAdapter adapter(plot);
    if (project.tab == kSurfaceTab) return RenderSurface(project, size, state, host, adapter);
    core::PlotAll(state, host, adapter);
    return plot.Picture();
}

}  // namespace resourcegen
