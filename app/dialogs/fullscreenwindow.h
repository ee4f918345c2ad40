#pragma once

#include <QWidget>

#include <functional>

class Plot;
class QProgressBar;
class Terrain;
class QToolButton;

namespace dialogs {

class PopupCloser;

// The main window's graph alone in a maximised window, over its own Plot, or its own 3D graph when
// the main window shows its 3D input: the display options are copied from the main graph, the
// range is the graph's default one, and the main window's input is replayed into both once the
// window is shown (the replay gives the 3D graph the main one's box, zoom and turn). A bar in the
// bottom-right corner follows the drawing and goes when it has ended. The window closes on its button or
// as soon as it loses activation, a switch to another application included.
class FullScreenWindow : public QWidget {
    Q_OBJECT

  public:
    // Replays the main window's input into the given graph and 3D graph; reports its own failures.
    using Replay = std::function<void(Plot&, Terrain&)>;

    // With surfaceShown the 3D graph fills the window in place of the graph.
    FullScreenWindow(const Plot& mainPlot, bool surfaceShown, Replay replay, QWidget* parent = nullptr);

    Plot* plot() const { return plot_; }
    Terrain* terrain() const { return terrain_; }
    QToolButton* closeButton() const { return btnClose_; }
    QProgressBar* progressBar() const { return pb_; }
    PopupCloser& closer() const { return *closer_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void CopyDisplayOptions(const Plot& from);

    Replay replay_;
    bool replayed_ = false;
    Plot* plot_;
    Terrain* terrain_;
    QToolButton* btnClose_;
    QProgressBar* pb_;
    PopupCloser* closer_;
};

}  // namespace dialogs
