/*
 * Builds the graph area's widgets as children of the parent window: the 2D Plot, a hidden 3D
 * Terrain wrapped in a TerrainAdapter, a hidden progress bar and four flat tool buttons. The
 * constructor wires their signals to GraphArea's slots and signals, so GraphArea itself draws
 * nothing. place() must supply geometry before anything shows in the right spot. It also gives the
 * plot the button rectangles in its own coordinates and raises the bar and the buttons above
 * whichever graph is visible. The lock's state lives only in the lock button's checked state, and
 * plot panning is set from it both on a click and in setLocked.
 */
#include "app/graphs/grapharea.h"

#include "app/graphs/surfaceprogress.h"
#include "plot/plot.h"
#include "surface3d/terrain.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QProgressBar>
#include <QStyle>
#include <QToolButton>

#include <stdexcept>

namespace graphs {

namespace {

// The button's Qt parent is the window, so the window deletes it. GraphArea keeps only a raw
// pointer.
QToolButton* GraphButton(QWidget& parent, const char* name, const QIcon& icon, const QString& tip) {
    auto* button = new QToolButton(&parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(icon);
    button->setToolTip(tip);
    // Flat: only the icon stands over the graph, so the numbers at its edge stay readable.
    button->setAutoRaise(true);
    return button;
}

// A padlock, its shackle lifted on one side when open.
QPixmap PadlockPicture(bool closed) {
    // All coordinates below lie in this 32 by 32 square.
    constexpr int kSide = 32;
    QPixmap picture(kSide, kSide);
    // A sized QPixmap starts with undefined pixels, so it is cleared before drawing.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x34, 0x40, 0x4f);
    painter.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
    QPainterPath shackle;
    shackle.moveTo(10, 15);
    shackle.lineTo(10, 10);
    // The rectangle spans x 10..22 and y 4..16. Starting at 180 degrees, the point (10,10), and
    // sweeping -180 (clockwise), the arc passes over the top at y 4 and ends at (22,10).
    shackle.arcTo(QRectF(10, 4, 12, 12), 180, -180);
    // Closed, the right leg runs down to 15, inside the body, which starts at 14. Open, it stops
    // at 10, and the lift of 3 leaves the legs ending at 7 and 12, both above the body.
    shackle.lineTo(22, closed ? 15 : 10);
    if (!closed) shackle.translate(0, -3);
    painter.drawPath(shackle);
    // The body is drawn after the shackle so its fill hides the ends of the closed shackle's legs.
    painter.setPen(QPen(ink, 2));
    painter.setBrush(closed ? QColor(0xe0, 0xa5, 0x26) : QColor(Qt::white));
    painter.drawRoundedRect(QRectF(6, 14, 20, 15), 2, 2);
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(16, 20.5), 2, 2);
    painter.drawLine(QPointF(16, 22), QPointF(16, 25));
    return picture;
}

// An open padlock while the graph pans and zooms with the mouse, a closed one while it is locked.
QIcon LockIcon() {
    QIcon icon;
    // A checkable button shows the On pixmap while checked, so the icon follows the lock without
    // further code.
    icon.addPixmap(PadlockPicture(false), QIcon::Normal, QIcon::Off);
    icon.addPixmap(PadlockPicture(true), QIcon::Normal, QIcon::On);
    return icon;
}

}  // namespace

// GraphArea is a QObject child of the window, so it goes with it. The widgets are the window's
// children, not GraphArea's.
GraphArea::GraphArea(QWidget& parent) : QObject(&parent) {
    plot_ = new Plot(&parent);
    plot_->setObjectName(QStringLiteral("Plot"));

    range_ =
        GraphButton(parent, "btnSetting", parent.style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                    QStringLiteral("Range"));
    fullScreen_ =
        GraphButton(parent, "btnFullScreen", parent.style()->standardIcon(QStyle::SP_TitleBarMaxButton),
                    QStringLiteral("Full screen"));
    reset_ = GraphButton(parent, "btnReset", parent.style()->standardIcon(QStyle::SP_BrowserReload),
                         QStringLiteral("Back to the default range"));
    // Hidden until a drag leaves the default range (onPlotMouseMove).
    reset_->hide();
    connect(reset_, &QToolButton::clicked, this, [this] {
        plot_->ResetRangeToDefault();
        reset_->hide();
    });
    // Checkable, so each click toggles the state that locked() reports.
    lock_ = GraphButton(parent, "btnLock", LockIcon(), QStringLiteral("Lock panning and zooming"));
    lock_->setCheckable(true);

    terrain_ = new Terrain(&parent);
    terrain_->setObjectName(QStringLiteral("Terrain"));
    terrain_->hide();
    surfaceView_ = std::make_unique<TerrainAdapter>(terrain_);
    connect(terrain_, &Terrain::Progress, this, &GraphArea::onSurfaceProgress);
    // progress_ is read when the signal arrives, so it may be created below.
    connect(terrain_, &Terrain::Finished, this, [this] { progress_->hide(); });

    progress_ = new QProgressBar(&parent);
    progress_->setObjectName(QStringLiteral("PB_3D"));
    // Same 0..100 range that SurfaceProgressFor clamps to.
    progress_->setRange(0, 100);
    progress_->setTextVisible(false);
    progress_->hide();

    connect(plot_, &Plot::PlotMouseMove, this, &GraphArea::onPlotMouseMove);
    connect(plot_, &Plot::PopUpClick, this, &GraphArea::contextCommand);

    connect(range_, &QToolButton::clicked, this,
            [this] { emit rangeClicked(range_->mapToGlobal(QPoint(0, 0))); });
    connect(fullScreen_, &QToolButton::clicked, this, &GraphArea::fullScreenClicked);
    // The button has flipped its own pressed state: a pressed lock keeps the graph from panning.
    connect(lock_, &QToolButton::clicked, this, [this] {
        // clicked arrives after the toggle, so isChecked is already the new state.
        plot_->setPanEnabled(!lock_->isChecked());
        emit lockClicked();
    });
}

GraphArea::~GraphArea() = default;

// The graph's numbers keep clear of the buttons over its corners. The 2D graph, or with the 3D view
// the 3D graph, which draws its surface again at its new size.
void GraphArea::place(const GraphPlacement& placement, bool surfaceShown) {
    // The rectangles come in parent coordinates and are moved into the graph's own coordinates.
    // For a graph at (10,40), a button at (500,45) becomes (490,5).
    std::vector<QRect> buttons;
    for (const QRect& button : {placement.range, placement.fullScreen, placement.reset, placement.lock})
        buttons.push_back(button.translated(-placement.graph.topLeft()));
    plot_->SetCoveredAreas(std::move(buttons));

    progress_->setGeometry(placement.progress);
    // Keeps the bar above the graphs in the stacking order.
    progress_->raise();
    if (!surfaceShown) {
        plot_->show();
        terrain_->hide();
        // The graph draws itself anew at its new size, from the event loop.
        plot_->setGeometry(placement.graph);
    } else {
        terrain_->show();
        plot_->hide();
        terrain_->setGeometry(placement.terrain);
        // Called after the new geometry so the surface redraws at the new size.
        terrain_->RefreshView();
    }

    range_->setGeometry(placement.range);
    fullScreen_->setGeometry(placement.fullScreen);
    reset_->setGeometry(placement.reset);
    lock_->setGeometry(placement.lock);
    // Raised last so the buttons stay above whichever graph was just shown.
    for (QWidget* button : {range_, fullScreen_, reset_, lock_})
        button->raise();
}

void GraphArea::show3D(bool on) {
    plot_->setVisible(!on);
    terrain_->setVisible(on);
    // The lock only governs the 2D graph's panning, so it hides with it.
    lock_->setVisible(!on);
}

void GraphArea::showProgress(bool on) {
    progress_->setVisible(on);
}

void GraphArea::setButtonsDark(bool dark) {
    // An empty sheet clears the black background. Only the range and full-screen buttons get it.
    const QString sheet = dark ? QStringLiteral("QToolButton { background-color: black; }") : QString();
    range_->setStyleSheet(sheet);
    fullScreen_->setStyleSheet(sheet);
}

void GraphArea::followInTabOrder(QWidget& previous) {
    // The graphs themselves take no keyboard focus: only their buttons stand in the order.
    QWidget* before = &previous;
    for (QWidget* button : {range_, fullScreen_, reset_, lock_}) {
        // Chains previous, then range, full screen, reset and lock.
        QWidget::setTabOrder(before, button);
        before = button;
    }
}

bool GraphArea::locked() const {
    return lock_->isChecked();
}

void GraphArea::setLocked(bool locked) {
    {
        // Blocks the lock's signals for this scope, so no lockClicked reaches the window. Panning
        // is therefore set by hand below.
        const QSignalBlocker quiet(lock_);
        lock_->setChecked(locked);
    }
    plot_->setPanEnabled(!lock_->isChecked());
}

void GraphArea::saveSurfacePicture(const QString& path, ImageFormat format) {
    QString description;
    // Terrain takes the format as an int and fills description on failure.
    if (!terrain_->SaveSurfaceAsPicture(path, static_cast<int>(format), &description)) {
        // Falls back to a message naming the path when Terrain gave no description.
        throw std::runtime_error((description.isEmpty()
                                      ? QStringLiteral("The picture could not be saved to %1.").arg(path)
                                      : description)
                                     .toStdString());
    }
}

void GraphArea::onPlotMouseMove(double, double, short button) {
    if (button != 1) return;
    // Only shows the button; it is hidden again only by the reset click.
    if (plot_->Range() != plot_->DefaultRange()) {
        reset_->show();
    }
}

void GraphArea::onSurfaceProgress(double value) {
    // For example, 42.7 gives 42 and keeps the bar, 100 or more gives 100 and hides it. The bar is
    // shown only through showProgress.
    const SurfaceProgress progress = SurfaceProgressFor(value);
    progress_->setValue(progress.value);
    if (!progress.visible) progress_->hide();
}

}  // namespace graphs
