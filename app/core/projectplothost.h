#pragma once

#include "app/core/plotalldriver.h"
#include "app/core/projectdata.h"

#include <map>

namespace core {

// The plot-everything driver's host over a parsed project instead of the main window: the rows,
// the integral's bounds and the three other tabs come from the project, the view switches from the
// map given (a switch it lacks is off). Status texts and the tabs' enabled state go nowhere, and a
// full-screen request is ignored.
class ProjectPlotHost : public PlotAllHost {
  public:
    ProjectPlotHost(const ProjectData& project, std::map<int, bool> viewSwitches);

    int SelectedInputTab() const override;
    std::vector<ProjectRow> FunctionRows() const override;
    QString IntegralMinText() const override;
    QString IntegralMaxText() const override;
    ProjectInequality Inequality() const override;
    ProjectParametric Parametric() const override;
    ProjectSurface Surface() const override;
    bool ViewSwitchChecked(int commandId) const override;
    void SetStatusText(const QString&) override {}
    void SetInputTabsEnabled(bool) override {}
    void ShowFullScreen() override {}

  private:
    const ProjectData& project_;
    std::map<int, bool> viewSwitches_;
};

}  // namespace core
