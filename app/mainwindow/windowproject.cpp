// The main window's project part: the inputs collected into a project, a project put into the
// graphs and panels.
#include "app/mainwindow/windowproject.h"

#include "app/graphs/applyprojectview.h"
#include "app/graphs/grapharea.h"
#include "app/mainwindow/functionpanel.h"
#include "app/mainwindow/functionrowlist.h"
#include "app/mainwindow/inequalitypanel.h"
#include "app/mainwindow/inputpanels.h"
#include "app/mainwindow/parametricpanel.h"
#include "app/mainwindow/surfacepanel.h"
#include "plot/plot.h"
#include "surface3d/terrain.h"

#include <QTabWidget>

namespace mainwindow {

WindowProject::WindowProject(QWidget& window, graphs::GraphArea& graphs, const QTabWidget& tabs,
                             InputPanels& panels, Steps steps)
    : window_(window), graphs_(graphs), tabs_(tabs), panels_(panels), steps_(std::move(steps)) {}

core::ProjectData WindowProject::CollectProject() const {
    const Plot& plot = graphs_.plot();
    core::ProjectData project;
    project.quality = plot.Quality();
    project.thickness = plot.PlotThickness();
    project.integral = panels_.function().read();
    project.range = plot.Range();
    project.axisColor = static_cast<std::int32_t>(plot.AxisColor());
    project.backColor = static_cast<std::int32_t>(plot.BackgroundColor());
    project.locked = graphs_.locked();
    project.tab = tabs_.currentIndex();
    project.rows = panels_.function().rows().Rows();
    project.inequality = panels_.inequality().read();
    project.parametric = panels_.parametric().read();
    project.surface = panels_.surface().read();
    project.surface.box = graphs_.terrain().Box();
    return project;
}

void WindowProject::ApplyProject(const core::ProjectData& project) {
    graphs::ApplyProjectView(project, graphs_.plot(), &graphs_.terrain());
    graphs_.setLocked(project.locked);
    panels_.function().write(project.integral);
    panels_.inequality().write(project.inequality);
    panels_.parametric().write(project.parametric);
    panels_.surface().write(project.surface);
    // Selected as the program selects a tab: the view follows (the 3D view started on the 3D tab) and
    // the one redraw comes at the finish.
    steps_.selectTab(project.tab);
    panels_.function().rows().SetRows(project.rows);
}

void WindowProject::DrawProject() {
    steps_.finish();
}

}  // namespace mainwindow
