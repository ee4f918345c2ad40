/*
 * Builds a maximised window that holds its own 2D graph and 3D graph, one of them visible, with a
 * close button and a progress bar laid over it. The constructor copies the main graph's display
 * options, wires both graphs' progress signals to the one bar, and sends every way out (the
 * button, Esc, the window's close) to the PopupCloser. showEvent schedules the replay once, and
 * resizeEvent re-places every part through PlaceFullScreen.
 */
#include "app/dialogs/fullscreenwindow.h"

#include "app/dialogs/fullscreenplaces.h"
#include "app/dialogs/popupcloser.h"
#include "plot/plot.h"
#include "surface3d/terrain.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace dialogs {

FullScreenWindow::FullScreenWindow(const Plot& mainPlot, bool surfaceShown, Replay replay, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      replay_(std::move(replay)),
      plot_(new Plot(this)),
      terrain_(new Terrain(this)),
      btnClose_(new QToolButton(this)),
      pb_(new QProgressBar(this)),
      closer_(new PopupCloser(*this, PopupCloser::OnSwitchAway::Close)) {
    setObjectName(QStringLiteral("frmFullScreen"));
    setWindowTitle(QString());
    setWindowState(Qt::WindowMaximized);
    setAutoFillBackground(true);
    // The window fills its own background with white, so the space around the graph does not take
    // the style's colour.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    plot_->setObjectName(QStringLiteral("Plot"));
    CopyDisplayOptions(mainPlot);
    terrain_->setObjectName(QStringLiteral("Terrain"));
    terrain_->StartEngine();
    // Only one graph is visible, but both are made and both get the replay.
    plot_->setVisible(!surfaceShown);
    terrain_->setVisible(surfaceShown);
    btnClose_->setObjectName(QStringLiteral("btnClose"));
    btnClose_->setIcon(
        QIcon(QCoreApplication::applicationDirPath() + QStringLiteral("/resources/icons/full-screen.svg")));
    btnClose_->setIconSize(QSize(24, 24));
    btnClose_->setToolTip(QStringLiteral("Exit Full Screen."));
    btnClose_->setAutoRaise(true);
    pb_->setObjectName(QStringLiteral("PB"));
    pb_->setRange(0, 100);
    pb_->setTextVisible(false);
    pb_->setFixedSize(200, 16);

    connect(btnClose_, &QToolButton::clicked, closer_, &PopupCloser::Close);
    connect(plot_, &Plot::PlottingProgress, pb_, [this](double progress) {
        pb_->show();
        // A non-finite progress shows as 0, and every report shows the bar again.
        pb_->setValue(std::isfinite(progress) ? static_cast<int>(progress) : 0);
    });
    connect(plot_, &Plot::FinishPloting, pb_, &QProgressBar::hide);
    // The 3D graph's bar shows while it draws and goes when the drawing has ended, as the 2D one does.
    connect(terrain_, &Terrain::Progress, pb_, [this](double progress) {
        pb_->setValue(std::isfinite(progress) ? static_cast<int>(std::clamp(progress, 0.0, 100.0)) : 0);
        // The bar hides itself at 100 even before Finished arrives: 99.6 shows as 99 and stays
        // visible, while 100 hides it.
        pb_->setVisible(progress < 100);
    });
    connect(terrain_, &Terrain::Finished, pb_, &QProgressBar::hide);
}

// The range stays the graph's default one, the background opaque, and the coordinates as they start.
void FullScreenWindow::CopyDisplayOptions(const Plot& from) {
    plot_->setQuality(from.Quality());
    plot_->setPlotThickness(from.PlotThickness());
    plot_->setBackgroundColor(from.BackgroundColor());
    plot_->setAxisColor(from.AxisColor());
    for (const plot::ViewSwitchEntry& entry : plot::kViewSwitchTable) {
        if (entry.drawn) plot_->setShows(entry.which, from.Shows(entry.which));
    }
}

// The replay runs once, after the window has been shown; the window may be gone by then.
void FullScreenWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // replayed_ keeps a later hide and show from replaying a second time.
    if (replayed_) return;
    replayed_ = true;
    // The replay runs once control is back in the event loop. The QPointer is null if the window
    // was deleted before then, and a closer that has begun closing also skips the replay.
    QTimer::singleShot(0, this, [self = QPointer<FullScreenWindow>(this)] {
        if (self && !self->closer_->closing() && self->replay_) self->replay_(*self->plot_, *self->terrain_);
    });
}

void FullScreenWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const FullScreenPlaces places =
        PlaceFullScreen(platform::TwipsFromPixels(width()), platform::TwipsFromPixels(height()),
                        platform::TwipsFromPixels(btnClose_->sizeHint().width()),
                        platform::TwipsFromPixels(btnClose_->sizeHint().height()),
                        platform::TwipsFromPixels(pb_->width()), platform::TwipsFromPixels(pb_->height()));
    const QRect graph = platform::PixelRect(places.graph);
    // The plot learns where the close button covers it, in the graph's own coordinates. With the
    // graph at 0,0 this is the button's place unchanged; the translation keeps it correct for any
    // offset.
    plot_->SetCoveredAreas({platform::PixelRect(places.closeButton).translated(-graph.topLeft())});
    plot_->setGeometry(graph);
    terrain_->setGeometry(graph);
    terrain_->RefreshView();
    btnClose_->setGeometry(platform::PixelRect(places.closeButton));
    pb_->setGeometry(platform::PixelRect(places.progressBar));
    // Raised after every re-placing, so the button and the bar stay stacked above both graphs.
    btnClose_->raise();
    pb_->raise();
}

// Esc leaves full screen too; the graphs and the button pass it on to the window.
void FullScreenWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        closer_->Close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FullScreenWindow::closeEvent(QCloseEvent* event) {
    // The close request itself is ignored, so that closing is left to the closer whatever asked
    // for it.
    event->ignore();
    closer_->Close();
}

}  // namespace dialogs
