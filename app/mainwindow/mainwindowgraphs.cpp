// The main window's graph area: the 2D graph or the 3D graph with its progress bar, and the handlers
// of both graphs' events.
#include "app/graphs/terrainadapter.h"
#include "app/mainwindow/dialogadapters.h"
#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/ribboncontent.h"
#include "app/mainwindow/surfaceprogress.h"
#include "app/mainwindow/windowlayout.h"
#include "platform/twips.h"
#include "plot/plot.h"
#include "surface3d/terrain.h"

#include <QProgressBar>
#include <QTimer>
#include <QToolButton>

#include <stdexcept>

namespace mainwindow {

namespace {

// The graph's quality while the window is resized: a quick, coarse picture.
constexpr std::int16_t kResizeQuality = 20;
// A resize has settled when no other followed it for this long; the graph is then drawn again at the
// user's quality.
constexpr int kResizeSettledMs = 200;

}  // namespace

void MainWindow::buildSurfaceView() {
    terrain_ = new Terrain(rszControls_);
    terrain_->setObjectName(QStringLiteral("Terrain"));
    terrain_->hide();
    surfaceView_ = std::make_unique<graphs::TerrainAdapter>(terrain_);
    surfaceRange_ = std::make_unique<SurfaceRangeAdapter>(terrain_, *this);
    connect(terrain_, &Terrain::Progress, this, &MainWindow::Terrain_Progress);
    connect(terrain_, &Terrain::Finished, this, &MainWindow::Terrain_Finished);

    PB_3D_ = new QProgressBar(rszControls_);
    PB_3D_->setObjectName(QStringLiteral("PB_3D"));
    PB_3D_->setRange(0, 100);
    PB_3D_->setTextVisible(false);
    PB_3D_->hide();

    connect(plot_, &Plot::PlotMouseMove, this, &MainWindow::Plot_PlotMouseMove);
    connect(plot_, &Plot::PopUpClick, this, &MainWindow::Plot_PopUpClick);

    resizeSettled_ = new QTimer(this);
    resizeSettled_->setSingleShot(true);
    resizeSettled_->setInterval(kResizeSettledMs);
    connect(resizeSettled_, &QTimer::timeout, this, &MainWindow::RedrawSettledGraph);
}

void MainWindow::RedrawSettledGraph() {
    if (!SurfaceTabSelected() && plot_->isVisible()) plot_->RePlot();
}

// The 2D graph, or on the 3D tab the 3D graph, which draws its surface again at its new size.
void MainWindow::placeGraph(const WindowLayout& l) {
    PB_3D_->setGeometry(platform::PixelRect(l.pb3D));
    PB_3D_->raise();
    if (!SurfaceTabSelected()) {
        plot_->show();
        terrain_->hide();
        // The graph redraws at its size change, coarsely; its quality is given back without a redraw,
        // and once the resizing has settled the graph is drawn at that quality.
        const QRect graph = platform::PixelRect(l.graph);
        if (plot_->geometry() != graph) {
            const std::int16_t quality = plot_->Quality();
            plot_->setQuality(kResizeQuality);
            plot_->setGeometry(graph);
            plot_->setQuality(quality);
            resizeSettled_->start();
        }
        return;
    }
    terrain_->show();
    plot_->hide();
    terrain_->setGeometry(platform::PixelRect(l.terrain));
    terrain_->RefreshView();
}

void MainWindow::Plot_PlotMouseMove(double, double, short Button) {
    if (Button != 1) return;
    if (plot_->xMin() != plot_->xMin_Default() || plot_->xMax() != plot_->xMax_Default() ||
        plot_->yMin() != plot_->yMin_Default() || plot_->yMax() != plot_->yMax_Default()) {
        btnReset_->show();
    }
}

void MainWindow::Plot_PopUpClick(const QString&) {
    MirrorGraphOnRibbon(*bars_, *plot_);
}

void MainWindow::Terrain_Progress(double Value) {
    const SurfaceProgress progress = SurfaceProgressFor(Value);
    PB_3D_->setValue(progress.value);
    if (!progress.visible) PB_3D_->hide();
}

void MainWindow::Terrain_Finished() {
    PB_3D_->hide();
}

void MainWindow::SaveSurfacePicture(const QString& path, ImageFormat format) {
    QString description;
    if (!terrain_->SaveSurfaceAsPicture(path, static_cast<int>(format), &description)) {
        throw std::runtime_error((description.isEmpty()
                                      ? QStringLiteral("The picture could not be saved to %1.").arg(path)
                                      : description)
                                     .toStdString());
    }
}

}  // namespace mainwindow
