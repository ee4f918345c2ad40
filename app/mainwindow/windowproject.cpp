// The main window as the project commands see it: its inputs collected into a project, a project
// put into its controls, and the project services of the command dispatcher and of closing.
#include "app/core/projectinputs.h"
#include "app/graphs/applyprojectview.h"
#include "app/mainwindow/errorreport.h"
#include "app/mainwindow/functionrowlist.h"
#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/ribboncontent.h"
#include "plot/plot.h"
#include "surface3d/terrain.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

namespace mainwindow {

namespace {

// A program write of a control: its signals are held, so no change handler runs.
template <typename Control, typename Write>
void Quietly(Control* control, Write&& write) {
    const QSignalBlocker quiet(control);
    write(*control);
}

}  // namespace

core::ProjectData MainWindow::CollectProject() const {
    core::ProjectData project;
    project.quality = plot_->Quality();
    project.thickness = plot_->PlotThickness();
    project.integralMin = panels_->integralMinText();
    project.integralMax = panels_->integralMaxText();
    project.xMin = plot_->xMin();
    project.xMax = plot_->xMax();
    project.yMin = plot_->yMin();
    project.yMax = plot_->yMax();
    project.axisColor = static_cast<std::int32_t>(plot_->AxisColor());
    project.backColor = static_cast<std::int32_t>(plot_->BackgroundColor());
    project.locked = btnLock_->isChecked();
    project.tab = tabInput_->currentIndex();
    project.rows = rows_->Rows();
    project.inequality = core::ProjectInequalityOf(panels_->inequality());
    project.parametric = core::ProjectParametricOf(panels_->parametric());
    project.surface = core::ProjectSurfaceOf(panels_->surface(), panels_->cmb3DGrid->currentText());
    project.surface.xMin = terrain_->xMin();
    project.surface.xMax = terrain_->xMax();
    project.surface.yMin = terrain_->yMin();
    project.surface.yMax = terrain_->yMax();
    project.surface.zMin = terrain_->zMin();
    project.surface.zMax = terrain_->zMax();
    return project;
}

void MainWindow::ApplyProject(const core::ProjectData& project) {
    graphs::ApplyProjectView(project, *plot_, terrain_);
    Quietly(btnLock_, [&](QToolButton& lock) { lock.setChecked(project.locked); });
    plot_->setPanEnabled(!btnLock_->isChecked());
    Quietly(panels_->mnu_Integral_min, [&](QLineEdit& box) { box.setText(project.integralMin); });
    Quietly(panels_->mnu_Integral_max, [&](QLineEdit& box) { box.setText(project.integralMax); });
    panels_->write(core::InequalityInputOf(project.inequality));
    panels_->write(core::ParametricInputOf(project.parametric));
    const int grid = panels_->cmb3DGrid->findText(project.surface.grid);
    panels_->write(
        core::SurfaceInputOf(project.surface, grid >= 0 ? grid : panels_->cmb3DGrid->currentIndex()));
    // Selected as the program selects a tab: the view follows (the 3D view started on the 3D tab) and
    // the one redraw comes below.
    SelectInputTab(project.tab);
    rows_->SetRows(project.rows);
    ShowGraphValues(*bars_, *plot_);
    Form_Resize();
    RunReporting(this, [this] { PlotAll(SurfaceView()); });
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
