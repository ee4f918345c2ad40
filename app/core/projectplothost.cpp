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
    return project_.integralMin;
}

QString ProjectPlotHost::IntegralMaxText() const {
    return project_.integralMax;
}

InequalityInput ProjectPlotHost::Inequality() const {
    const ProjectInequality& in = project_.inequality;
    InequalityInput input;
    input.relation = {in.operator1, in.operator2};
    input.markup = {in.equation1, in.equation2};
    input.twoRelations = in.twoEquations != 0;
    input.lineColor = in.lineColor;
    input.shadeColor = in.color;
    return input;
}

ParametricInput ProjectPlotHost::Parametric() const {
    const ProjectParametric& p = project_.parametric;
    return {p.x, p.y, p.type, p.tMin, p.tMax, static_cast<double>(p.color)};
}

SurfaceInput ProjectPlotHost::Surface() const {
    const ProjectSurface& s = project_.surface;
    SurfaceInput input;
    input.page = s.tab;
    input.function = s.function;
    input.polar = s.polar;
    input.parametric = {s.paraX, s.paraY, s.paraZ};
    input.gridIndex = SurfaceGridIndex(s.grid);
    input.thetaMin = s.thetaMin;
    input.thetaMax = s.thetaMax;
    input.phiMin = s.phiMin;
    input.phiMax = s.phiMax;
    input.uMin = s.uMin;
    input.uMax = s.uMax;
    input.vMin = s.vMin;
    input.vMax = s.vMax;
    input.zoom = s.zoom;
    return input;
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
