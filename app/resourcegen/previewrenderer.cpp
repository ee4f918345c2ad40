/*
 * Draws a project offscreen the way the main window does after loading. ApplyProjectView puts the
 * project's settings into a fresh Plot, and into a Terrain when the 3D tab is selected. A
 * ProjectPlotHost then replays the input through PlotAll. The picture comes from the Plot, or, for
 * 3D, from the Terrain once it signals Finished within the timeout.
 */
#include "app/resourcegen/previewrenderer.h"

#include "app/core/plotalldriver.h"
#include "app/core/programstate.h"
#include "app/core/projectplothost.h"
#include "app/core/viewswitchcommands.h"
#include "app/graphs/applyprojectview.h"
#include "app/graphs/plotadapter.h"
#include "app/graphs/terrainadapter.h"
#include "plot/plot.h"
#include "surface3d/terrain.h"

#include <QEventLoop>
#include <QTimer>

#include <memory>

namespace resourcegen {

namespace {

// The value of project.tab that selects the 3D input tab.
constexpr int kSurfaceTab = 3;
// A 3D drawing that takes longer than this is given up.
constexpr int kSurfaceTimeoutMs = 60000;

// The ribbon's view switches start as the graph's own settings.
std::map<int, bool> ViewSwitches(const Plot& plot) {
    // Read after ApplyProjectView, so the switches start as the project set them. emplace keeps an
    // entry that is already present.
    std::map<int, bool> switches{{core::kSwitchTransparentBackground, plot.TransparentBackground()}};
    for (const core::ViewSwitchCommand& entry : core::kViewSwitchCommands)
        switches.emplace(entry.command, plot.Shows(entry.which));
    return switches;
}

QImage RenderSurface(Terrain& terrain, core::ProgramState& state, core::PlotAllHost& host,
                     core::PlotTarget& plot) {
    graphs::TerrainAdapter surface(&terrain);
    surface.StartEngine();

    // The 3D drawing finishes later, so a local loop waits for Finished or the timeout, whichever
    // comes first.
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&terrain, &Terrain::Finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    // The timer uses the loop as its context object, so it is cancelled when the loop goes out of
    // scope.
    QTimer::singleShot(kSurfaceTimeoutMs, &loop, &QEventLoop::quit);
    // Started only after the signal is connected, so a Finished signal is not missed.
    core::PlotAll(state, host, plot, &surface);
    loop.exec();
    // On a timeout, finished stays false and the result is a null image.
    return finished ? terrain.Picture() : QImage();
}

}  // namespace

QImage RenderPreview(const core::ProjectData& project, QSize size) {
    Plot plot;
    plot.resize(size);
    std::unique_ptr<Terrain> terrain;
    // Only the 3D tab gets a Terrain; otherwise null is passed on and only the Plot is drawn.
    if (project.tab == kSurfaceTab) {
        terrain = std::make_unique<Terrain>();
        terrain->resize(size);
    }
    graphs::ApplyProjectView(project, plot, terrain.get());
    core::ProgramState state;
    core::ProjectPlotHost host(project, ViewSwitches(plot));
    graphs::PlotAdapter adapter(plot);
    if (terrain) return RenderSurface(*terrain, state, host, adapter);
    core::PlotAll(state, host, adapter);
    return plot.Picture();
}

}  // namespace resourcegen
