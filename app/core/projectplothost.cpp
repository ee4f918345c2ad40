/*
 * Answers the plot-all driver from a ProjectData held by reference, so the project must outlive
 * the host, and later changes to it show in later answers. Each getter returns a copy of one
 * project field.
 */
#include "app/core/projectplothost.h"

#include <utility>

namespace core {

ProjectPlotHost::ProjectPlotHost(const ProjectData& project, std::map<int, bool> viewSwitches)
    : project_(project), viewSwitches_(std::move(viewSwitches)) {}

int ProjectPlotHost::SelectedInputTab() const {
    return project_.tab;
}

std::vector<ProjectRow> ProjectPlotHost::FunctionRows() const {
    return project_.rows;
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
    // An id that is present with false is off too; only a stored true turns a switch on.
    return found != viewSwitches_.end() && found->second;
}

}  // namespace core
