#pragma once

#include "app/core/plotalldriver.h"

#include <functional>

class QTabWidget;

namespace platform {
class CommandBars;
}

namespace mainwindow {

class InputPanels;

// The main window as the plot-everything driver reads and tells it: the selected input tab and the
// panels' inputs, the ribbon's view switches, the status bar's text and the tab bar.
class WindowDriverHost : public core::PlotAllHost {
  public:
    WindowDriverHost(QTabWidget& tabs, const InputPanels& panels, platform::CommandBars& bars,
                     std::function<void()> showFullScreen);

    int SelectedInputTab() const override;
    std::vector<core::ProjectRow> FunctionRows() const override;
    QString IntegralMinText() const override;
    QString IntegralMaxText() const override;
    core::ProjectInequality Inequality() const override;
    core::ProjectParametric Parametric() const override;
    core::ProjectSurface Surface() const override;
    bool ViewSwitchChecked(int commandId) const override;
    void SetStatusText(const QString& text) override;
    void SetInputTabsEnabled(bool enabled) override;
    void ShowFullScreen() override;
    void SetRowProblem(int row, const QString& problem) override;

  private:
    QTabWidget& tabs_;
    const InputPanels& panels_;
    platform::CommandBars& bars_;
    std::function<void()> showFullScreen_;
};

}  // namespace mainwindow
