#pragma once

#include "app/mainwindow/tabswitch.h"

#include <QObject>

#include <functional>

class QTabWidget;

namespace graphs {
class GraphArea;
}

namespace platform {
class CommandBars;
}

namespace mainwindow {

class InputPanels;

// The main window as switching the input tab changes it: the graphs, the panels and the ribbon's
// commands follow the selected tab. Every switch of the tab control runs the tab switch; one the
// program makes (select) draws nothing.
class WindowTabView : public QObject, private InputTabView {
  public:
    // replot redraws the selected tab's input with the 3D view, reporting a failure; relayout places
    // the window's parts again.
    WindowTabView(QTabWidget& tabs, InputPanels& panels, graphs::GraphArea& graphs,
                  platform::CommandBars& bars, std::function<void()> replot, std::function<void()> relayout);

    // Selects a tab as the program does (a project being opened): the view follows and nothing is
    // drawn. An index outside the tabs is ignored.
    void select(int index);
    // Whether the program is selecting a tab, rather than the user.
    bool selecting() const { return selecting_; }

  private:
    void RepaintEditors() override;
    void Replot() override;
    void Change3D(bool enable) override;
    void SetNavigationEnabled(bool on) override;
    void Show3DView(bool on) override;
    void ShowProgress(bool on) override;
    void HideZoomOk() override;
    void StartSurfaceEngine() override;
    void SetGraphButtonsDark(bool dark) override;
    void FocusZoom() override;
    void Relayout() override;

    QTabWidget& tabs_;
    InputPanels& panels_;
    graphs::GraphArea& graphs_;
    platform::CommandBars& bars_;
    std::function<void()> replot_;
    std::function<void()> relayout_;
    bool selecting_ = false;  // the program is selecting a tab
    bool surfaceStarted_ = false;
};

}  // namespace mainwindow
