#pragma once

#include "app/mainwindow/inputpanelhost.h"

class QTabWidget;
class QWidget;

namespace mainwindow {

class FunctionPanel;
class InequalityPanel;
class ParametricPanel;
class SurfacePanel;

// The four input tabs' panels, one per page of the tab control, built in page order.
class InputPanels {
  public:
    // Fills pages 0 to 3 of tabInput.
    InputPanels(QTabWidget& tabInput, InputPanelsHost& host);

    FunctionPanel& function() const { return *function_; }
    InequalityPanel& inequality() const { return *inequality_; }
    ParametricPanel& parametric() const { return *parametric_; }
    SurfacePanel& surface() const { return *surface_; }

    // The formula field of a panel (not of a function row) as the insert dialog names it: its kind
    // and index; nothing for another.
    QWidget* field(const InputFocus& focus) const;
    // Repaints the formula editors of the given input page.
    void repaintEditors(int page) const;

  private:
    FunctionPanel* function_;
    InequalityPanel* inequality_;
    ParametricPanel* parametric_;
    SurfacePanel* surface_;
};

}  // namespace mainwindow
