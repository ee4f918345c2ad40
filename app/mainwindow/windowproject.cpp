// The main window as the project commands see it: its inputs collected into a project, a project
// put into its controls, and the project services of the command dispatcher and of closing.
#include "app/core/projectinputs.h"
#include "app/graphs/applyprojectview.h"
#include "app/graphs/grapharea.h"
#include "app/mainwindow/errorreport.h"
#include "app/mainwindow/functionpanel.h"
#include "app/mainwindow/functionrowlist.h"
#include "app/mainwindow/inequalitypanel.h"
#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/parametricpanel.h"
#include "app/mainwindow/ribboncontent.h"
#include "app/mainwindow/surfacepanel.h"
#include "plot/plot.h"
#include "surface3d/terrain.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

namespace mainwindow {

core::ProjectData MainWindow::CollectProject() const {
    core::ProjectData project;
    project.quality = plot_->Quality();
    project.thickness = plot_->PlotThickness();
    const core::IntegralInput integral = panels_->function().read();
    project.integralMin = integral.min;
    project.integralMax = integral.max;
    project.xMin = plot_->xMin();
    project.xMax = plot_->xMax();
    project.yMin = plot_->yMin();
    project.yMax = plot_->yMax();
    project.axisColor = static_cast<std::int32_t>(plot_->AxisColor());
    project.backColor = static_cast<std::int32_t>(plot_->BackgroundColor());
    project.locked = graphs_->locked();
    project.tab = tabInput_->currentIndex();
    project.rows = rows_->Rows();
    const SurfacePanel& surface = panels_->surface();
    project.inequality = core::ProjectInequalityOf(panels_->inequality().read());
    project.parametric = core::ProjectParametricOf(panels_->parametric().read());
    project.surface = core::ProjectSurfaceOf(surface.read(), surface.gridText());
    const Terrain& terrain = graphs_->terrain();
    project.surface.xMin = terrain.xMin();
    project.surface.xMax = terrain.xMax();
    project.surface.yMin = terrain.yMin();
    project.surface.yMax = terrain.yMax();
    project.surface.zMin = terrain.zMin();
    project.surface.zMax = terrain.zMax();
    return project;
}

void MainWindow::ApplyProject(const core::ProjectData& project) {
    graphs::ApplyProjectView(project, *plot_, &graphs_->terrain());
    graphs_->setLocked(project.locked);
    panels_->function().write({project.integralMin, project.integralMax});
    panels_->inequality().write(core::InequalityInputOf(project.inequality));
    panels_->parametric().write(core::ParametricInputOf(project.parametric));
    SurfacePanel& surface = panels_->surface();
    const int grid = surface.gridIndexOf(project.surface.grid);
    surface.write(core::SurfaceInputOf(project.surface, grid >= 0 ? grid : surface.read().gridIndex));
    // Selected as the program selects a tab: the view follows (the 3D view started on the 3D tab) and
    // the one redraw comes below.
    SelectInputTab(project.tab);
    rows_->SetRows(project.rows);
    ShowGraphValues(*bars_, *plot_);
    Form_Resize();
    RunReporting(this, [this] { PlotAll(&graphs_->surfaceView()); });
}

QWidget* MainWindow::DialogParent() {
    return this;
}

bool MainWindow::LoadProject(const QString& path) {
    return projectCommands_.LoadProject(path);
}

void MainWindow::OpenThisFile() {
    projectCommands_.OpenThisFile();
}

void MainWindow::SaveThisFile() {
    projectCommands_.SaveThisFile();
}

void MainWindow::SaveCurrentProject() {
    projectCommands_.Save();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (projectCommands_.MayDiscardChanges()) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace mainwindow
