#pragma once

#include "app/graphs/terrainadapter.h"
#include "plot/plotenums.h"

#include <QObject>
#include <QPoint>
#include <QRect>

#include <memory>

class Plot;
class QProgressBar;
class QToolButton;
class QWidget;
class Terrain;

namespace graphs {

// Where the graph area's parts go, in pixels of the area's parent.
struct GraphPlacement {
    QRect graph;
    QRect terrain;   // the 3D graph, in the graph's place
    QRect progress;  // the 3D drawing's progress bar
    QRect range;     // the buttons over the graph's corners
    QRect fullScreen;
    QRect reset;
    QRect lock;
};

// The window's graphs: the 2D graph, or the 3D graph with its progress bar in its place, and the
// buttons over their corners. It answers the graphs' own events: a left drag that leaves the default
// range shows the reset button, which takes the graph back; the lock button locks panning; the 3D
// graph's progress and end drive its bar; a resize draws the graph coarsely and once more at the
// user's quality when it has settled. What the window does with the other buttons and with a
// command of the graph's context menu it learns from the signals.
class GraphArea : public QObject {
    Q_OBJECT

  public:
    explicit GraphArea(QWidget& parent);
    ~GraphArea() override;

    Plot& plot() const { return *plot_; }
    Terrain& terrain() const { return *terrain_; }
    // The 3D graph as the plot-everything driver draws on it.
    core::SurfaceTarget& surfaceView() const { return *surfaceView_; }

    // Places the parts; with surfaceShown the 3D graph takes the graph's place and draws again at
    // its new size.
    void place(const GraphPlacement& placement, bool surfaceShown);
    // The 3D graph in place of the graph and its lock button, or the other way round.
    void show3D(bool on);
    void showProgress(bool on);
    // Black behind the buttons over the 3D graph, none over the graph.
    void setButtonsDark(bool dark);
    bool locked() const;
    // Sets the lock as the program: panning follows, and no signal is sent.
    void setLocked(bool locked);
    // The buttons over the graphs take the Tab key right after previous, in the order they stand.
    void followInTabOrder(QWidget& previous);
    // The 3D graph writes its picture to path; throws with a description for the user.
    void saveSurfacePicture(const QString& path, ImageFormat format);

  signals:
    // The range button was clicked; its top-left corner on the screen.
    void rangeClicked(QPoint buttonCorner);
    void fullScreenClicked();
    void lockClicked();
    void contextCommand();

  private:
    void onPlotMouseMove(double x, double y, short button);
    void onSurfaceProgress(double value);

    Plot* plot_ = nullptr;
    Terrain* terrain_ = nullptr;
    std::unique_ptr<TerrainAdapter> surfaceView_;
    QProgressBar* progress_ = nullptr;
    QToolButton* range_ = nullptr;
    QToolButton* fullScreen_ = nullptr;
    QToolButton* reset_ = nullptr;
    QToolButton* lock_ = nullptr;
};

}  // namespace graphs
