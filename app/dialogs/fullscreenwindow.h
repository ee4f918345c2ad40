#pragma once

#include <QWidget>

#include <functional>

class Plot;
class QProgressBar;
class QToolButton;

namespace dialogs {

class PopupCloser;

// The main window's graph alone in a maximised window, over its own Plot: the display options are
// copied from the main graph, the range is the graph's default one, and the main window's input
// is replayed into it once the window is shown. A bar in the bottom-right corner follows the
// drawing. The window closes on its button or as soon as it loses activation, a switch to another
// application included.
class FullScreenWindow : public QWidget {
    Q_OBJECT

  public:
    // Replays the main window's input into the given graph; reports its own failures.
    using Replay = std::function<void(Plot&)>;

    FullScreenWindow(const Plot& mainPlot, Replay replay, QWidget* parent = nullptr);

    Plot* plot() const { return plot_; }
    QToolButton* closeButton() const { return btnClose_; }
    QProgressBar* progressBar() const { return pb_; }
    PopupCloser& closer() const { return *closer_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void CopyDisplayOptions(const Plot& from);

    Replay replay_;
    bool replayed_ = false;
    Plot* plot_;
    QToolButton* btnClose_;
    QProgressBar* pb_;
    PopupCloser* closer_;
};

}  // namespace dialogs
