#pragma once

#include "app/core/projectdata.h"

#include <QString>

#include <vector>

namespace core {

class PlotTarget;
struct ProgramState;
class SurfaceTarget;

// Command id of the ribbon's transparent background switch, which every run copies onto the graph
// with the drawn view switches (their ids in kViewSwitchCommands).
inline constexpr int kSwitchTransparentBackground = 1086;

// What the driver reads from, and tells, the main window.
class PlotAllHost {
  public:
    virtual ~PlotAllHost() = default;

    // 0 function rows, 1 inequality, 2 parametric, 3 3D.
    virtual int SelectedInputTab() const = 0;
    // The function rows as a project keeps them. The driver reads no note's text, only whether it is
    // shown, so a host may leave noteRtf as a new row has it.
    virtual std::vector<ProjectRow> FunctionRows() const = 0;
    virtual QString IntegralMinText() const = 0;
    virtual QString IntegralMaxText() const = 0;
    virtual ProjectInequality Inequality() const = 0;
    virtual ProjectParametric Parametric() const = 0;
    virtual ProjectSurface Surface() const = 0;
    virtual bool ViewSwitchChecked(int commandId) const = 0;
    virtual void SetStatusText(const QString& text) = 0;
    virtual void SetInputTabsEnabled(bool enabled) = 0;
    virtual void ShowFullScreen() = 0;
    // Tells a function row (0 the first) why it is not drawn, in words for the user; the empty text
    // when nothing keeps it from being drawn. Every row is told on each run of the function tab.
    virtual void SetRowProblem(int /*row*/, const QString& /*problem*/) {}
};

// Replays the window's current input into the graph and redraws it. On the function tab: parameter
// rows and view commands first, then every drawable row as an equation or a list of points, then
// the integral. On the inequality and parametric tabs: that tab's relation or curve. On the 3D tab
// the surface goes to the 3D view instead, when there is one (callers that only draw in 2D pass
// none, and the surface is then left as it is).
// Whatever happens, the run ends with "Ready..." in the status bar (on the other tabs "Not drawn: "
// and why, for an input with a name nothing computes, which is not drawn) and the input tabs enabled;
// an exception from the engine reaches the caller after that.
void PlotAll(ProgramState& state, PlotAllHost& host, PlotTarget& plot, SurfaceTarget* surface = nullptr);

}  // namespace core
