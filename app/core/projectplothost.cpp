#include "app/core/projectplothost.h"

#include "app/core/projectinputs.h"

#include <utility>

namespace core {

ProjectPlotHost::ProjectPlotHost(const ProjectData& project, std::map<int, bool> viewSwitches)
    : project_(project), viewSwitches_(std::move(viewSwitches)) {}

int ProjectPlotHost::SelectedInputTab() const {
    return project_.tab;
}

std::vector<DriverRow> ProjectPlotHost::FunctionRows() const {
    std::vector<DriverRow> rows;
    rows.reserve(project_.rows.size());
    for (const ProjectRow& row : project_.rows)
        rows.push_back({row.markup, row.options, static_cast<double>(row.color), row.noteShown});
    return rows;
}

QString ProjectPlotHost::IntegralMinText() const {
    return project_.integralMin;
}

QString ProjectPlotHost::IntegralMaxText() const {
    return project_.integralMax;
}

InequalityInput ProjectPlotHost::Inequality() const {
    return InequalityInputOf(project_.inequality);
}

ParametricInput ProjectPlotHost::Parametric() const {
    return ParametricInputOf(project_.parametric);
}

SurfaceInput ProjectPlotHost::Surface() const {
    return SurfaceInputOf(project_.surface, SurfaceGridIndex(project_.surface.grid));
}

bool ProjectPlotHost::ViewSwitchChecked(int commandId) const {
    const auto found = viewSwitches_.find(commandId);
    return found != viewSwitches_.end() && found->second;
}

int SurfaceGridIndex(const QString& gridText) {
    const int index = static_cast<int>(SurfaceGridTexts().indexOf(gridText));
    return index < 0 ? 2 : index;
}

}  // namespace core
