#include "app/core/projectplothost.h"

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
    return project_.integral.min;
}

QString ProjectPlotHost::IntegralMaxText() const {
    return project_.integral.max;
}

ProjectInequality ProjectPlotHost::Inequality() const {
    return project_.inequality;
}

ProjectParametric ProjectPlotHost::Parametric() const {
    return project_.parametric;
}

ProjectSurface ProjectPlotHost::Surface() const {
    return project_.surface;
}

bool ProjectPlotHost::ViewSwitchChecked(int commandId) const {
    const auto found = viewSwitches_.find(commandId);
    return found != viewSwitches_.end() && found->second;
}

}  // namespace core
