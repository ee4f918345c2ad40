// The main window as the project commands see it: its inputs collected into a project, a project
// put into its controls, and the project services of the command dispatcher and of closing.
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

core::ProjectInequality ProjectInequality(const core::InequalityInput& input) {
    core::ProjectInequality kept;
    kept.twoEquations = input.twoRelations ? 1 : 0;
    kept.operator1 = input.relation[0];
    kept.operator2 = input.relation[1];
    kept.equation1 = input.markup[0];
    kept.equation2 = input.markup[1];
    kept.lineColor = static_cast<std::int32_t>(input.lineColor);
    kept.color = static_cast<std::int32_t>(input.shadeColor);
    return kept;
}

core::InequalityInput InequalityInput(const core::ProjectInequality& kept) {
    return {{kept.operator1, kept.operator2},
            {kept.equation1, kept.equation2},
            kept.twoEquations != 0,
            static_cast<double>(kept.lineColor),
            static_cast<double>(kept.color)};
}

core::ProjectParametric ProjectParametric(const core::ParametricInput& input) {
    return {input.type, static_cast<std::int32_t>(input.color), input.x, input.y, input.tMin, input.tMax};
}

core::ParametricInput ParametricInput(const core::ProjectParametric& kept) {
    return {kept.x, kept.y, kept.type, kept.tMin, kept.tMax, static_cast<double>(kept.color)};
}

// The 3D inputs of the panels; the box is the 3D view's.
core::ProjectSurface ProjectSurface(const core::SurfaceInput& input, const QString& grid) {
    core::ProjectSurface kept;
    kept.tab = input.page;
    kept.zoom = input.zoom;
    kept.grid = grid;
    kept.function = input.function;
    kept.polar = input.polar;
    kept.paraX = input.parametric[0];
    kept.paraY = input.parametric[1];
    kept.paraZ = input.parametric[2];
    kept.thetaMin = input.thetaMin;
    kept.thetaMax = input.thetaMax;
    kept.phiMin = input.phiMin;
    kept.phiMax = input.phiMax;
    kept.uMin = input.uMin;
    kept.uMax = input.uMax;
    kept.vMin = input.vMin;
    kept.vMax = input.vMax;
    return kept;
}

// A grid text that names no list entry keeps the current grid.
core::SurfaceInput SurfaceInput(const core::ProjectSurface& kept, int gridIndex) {
    core::SurfaceInput input;
    input.page = kept.tab;
    input.function = kept.function;
    input.polar = kept.polar;
    input.parametric = {kept.paraX, kept.paraY, kept.paraZ};
    input.gridIndex = gridIndex;
    input.thetaMin = kept.thetaMin;
    input.thetaMax = kept.thetaMax;
    input.phiMin = kept.phiMin;
    input.phiMax = kept.phiMax;
    input.uMin = kept.uMin;
    input.uMax = kept.uMax;
    input.vMin = kept.vMin;
    input.vMax = kept.vMax;
    input.zoom = kept.zoom;
    return input;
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
    project.inequality = ProjectInequality(panels_->inequality());
    project.parametric = ProjectParametric(panels_->parametric());
    project.surface = ProjectSurface(panels_->surface(), panels_->cmb3DGrid->currentText());
    project.surface.xMin = terrain_->xMin();
    project.surface.xMax = terrain_->xMax();
    project.surface.yMin = terrain_->yMin();
    project.surface.yMax = terrain_->yMax();
    project.surface.zMin = terrain_->zMin();
    project.surface.zMax = terrain_->zMax();
    return project;
}

void MainWindow::ApplyProject(const core::ProjectData& project) {
    plot_->setQuality(project.quality);
    plot_->setPlotThickness(project.thickness);
    plot_->setXMin(project.xMin);
    plot_->setXMax(project.xMax);
    plot_->setYMin(project.yMin);
    plot_->setYMax(project.yMax);
    plot_->setAxisColor(static_cast<OleColor>(project.axisColor));
    plot_->setBackgroundColor(static_cast<OleColor>(project.backColor));
    Quietly(btnLock_, [&](QToolButton& lock) { lock.setChecked(project.locked); });
    plot_->setPanEnabled(!btnLock_->isChecked());
    Quietly(panels_->mnu_Integral_min, [&](QLineEdit& box) { box.setText(project.integralMin); });
    Quietly(panels_->mnu_Integral_max, [&](QLineEdit& box) { box.setText(project.integralMax); });
    panels_->write(InequalityInput(project.inequality));
    panels_->write(ParametricInput(project.parametric));
    const int grid = panels_->cmb3DGrid->findText(project.surface.grid);
    panels_->write(SurfaceInput(project.surface, grid >= 0 ? grid : panels_->cmb3DGrid->currentIndex()));
    terrain_->setXMin(project.surface.xMin);
    terrain_->setXMax(project.surface.xMax);
    terrain_->setYMin(project.surface.yMin);
    terrain_->setYMax(project.surface.yMax);
    terrain_->setZMin(project.surface.zMin);
    terrain_->setZMax(project.surface.zMax);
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
