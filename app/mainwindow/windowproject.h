#pragma once

#include "app/mainwindow/projectwindow.h"

#include <functional>

class QTabWidget;

namespace graphs {
class GraphArea;
}

namespace mainwindow {

class InputPanels;

// The main window's project part: its project collected from the graphs, the selected input tab and
// the panels, and a project put into them in one pass.
class WindowProject : public ProjectWindow {
  public:
    // What the window does around a project being put in: selecting its tab as the program does
    // (the view follows, nothing is drawn), and once all is in, bringing the ribbon and the layout in
    // line and drawing once (DrawProject).
    struct Steps {
        std::function<void(int tab)> selectTab;
        std::function<void()> finish;
    };

    WindowProject(QWidget& window, graphs::GraphArea& graphs, const QTabWidget& tabs, InputPanels& panels,
                  Steps steps);

    core::ProjectData CollectProject() const override;
    void ApplyProject(const core::ProjectData& project) override;
    void DrawProject() override;
    QWidget* DialogParent() override { return &window_; }

  private:
    QWidget& window_;
    graphs::GraphArea& graphs_;
    const QTabWidget& tabs_;
    InputPanels& panels_;
    Steps steps_;
};

}  // namespace mainwindow
