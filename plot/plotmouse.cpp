// Panning, the pointer read-out, the context menu's opening, resizing and the first showing.
#include "plot/plot.h"

#include "engine/numbertext.h"
#include "plot/plotcontextmenu.h"
#include "plot/render/numberplace.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The buttons as the hosts number them: 1 left, 2 right, 4 middle.
short ButtonState(Qt::MouseButtons buttons) {
    short state = 0;
    if (buttons & Qt::LeftButton) state |= 1;
    if (buttons & Qt::RightButton) state |= 2;
    if (buttons & Qt::MiddleButton) state |= 4;
    return state;
}

// The read-out's decimals: 5, or as many as tell neighbouring pixels apart where 5 do not.
constexpr int kReadoutDecimals = 5;

// A coordinate for the read-out: its decimals, no trailing zeros, the user's decimal mark.
QString PointerText(double value, double pixel) {
    if (!std::isfinite(value)) return QString();
    const int decimals = std::max(kReadoutDecimals, plot::DecimalsApart(pixel));
    QString text = QString::fromStdString(engine::NumberText(plot::RoundToPlace(value, decimals)));
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

}  // namespace

QString Plot::PointerReadout(double x, double y, double xPixel, double yPixel) {
    return QStringLiteral("x: ") + PointerText(x, xPixel) + QStringLiteral("\ny: ") + PointerText(y, yPixel);
}

bool Plot::PointerScales() {
    if (transform_.xScale != 0 && transform_.yScale != 0) return true;
    return transform_.Compute(std::max(1, width()), std::max(1, height()), props_.range);
}

void Plot::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || event->buttons() != Qt::LeftButton || !PointerScales()) return;
    const float X = static_cast<float>(event->position().x());
    const float Y = static_cast<float>(event->position().y());
    dragAnchor_.xMax = props_.range.xMax + X / transform_.xScale;
    dragAnchor_.xMin = props_.range.xMin + X / transform_.xScale;
    dragAnchor_.yMax = props_.range.yMax - Y / transform_.yScale;
    dragAnchor_.yMin = props_.range.yMin - Y / transform_.yScale;
}

void Plot::mouseMoveEvent(QMouseEvent* event) {
    setCursor(props_.PanEnabled ? Qt::CrossCursor : Qt::ArrowCursor);
    if (!PointerScales()) return;
    const float X = static_cast<float>(event->position().x());
    const float Y = static_cast<float>(event->position().y());
    coordinateLabel_->setText(PointerReadout(transform_.ToWorldX(X), transform_.ToWorldY(Y),
                                             1 / transform_.xScale, 1 / transform_.yScale));
    coordinateLabel_->adjustSize();
    if (dragAnchor_.xMin == 0 && dragAnchor_.xMax == 0) return;  // no left press yet

    const short button = ButtonState(event->buttons());
    if (button == 1 && props_.PanEnabled) {
        if (!PutInOrder({{&Plot::setXMax, dragAnchor_.xMax - X / transform_.xScale},
                         {&Plot::setXMin, dragAnchor_.xMin - X / transform_.xScale},
                         {&Plot::setYMax, dragAnchor_.yMax + Y / transform_.yScale},
                         {&Plot::setYMin, dragAnchor_.yMin + Y / transform_.yScale}})) {
            return;
        }
        DrawAxesStandalone();
    }
    emit PlotMouseMove(transform_.ToWorldX(X), transform_.ToWorldY(Y), button);
}

void Plot::mouseReleaseEvent(QMouseEvent* event) {
    if (event->buttons() != Qt::NoButton) return;  // not a button alone
    if (event->button() == Qt::LeftButton && props_.PanEnabled) {
        RePlot();
    } else if (event->button() == Qt::RightButton && props_.ShowPopUpMenu) {
        UpdateCommandbars();
        const QPointer<Plot> self(this);
        const QPoint at = event->globalPosition().toPoint();
        QCoreApplication::processEvents();
        if (self) contextMenu_->Menu()->popup(at);
    }
}

void Plot::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    const int barWidth = w / 10;
    const int barHeight = h / 30;
    progressBar_->setGeometry(w - barWidth - 10, h - barHeight - 10, barWidth, barHeight);
    coordinateLabel_->setVisible(props_.view[plot::ViewSwitch::Coordinates]);
    coordinateLabel_->adjustSize();
    coordinateLabel_->move(12, h - coordinateLabel_->height() - 50);
    // Drawn from the event loop, where the render yields like any other: a resize handler must not run
    // other events in its middle. Until then the last picture is shown stretched.
    RedrawSoon();
}

QRect Plot::ReadoutArea() const {
    const QFontMetrics metrics(coordinateLabel_->font());
    const QRect label = coordinateLabel_->geometry();
    const int width = metrics.horizontalAdvance(QStringLiteral("x: -0000.00000"));
    return QRect(label.left(), label.top(), std::max(label.width(), width),
                 std::max(label.height(), 2 * metrics.lineSpacing()));
}

void Plot::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (std::exchange(redrawWhenShown_, false)) RedrawSoon();
    if (shownBefore_) return;
    shownBefore_ = true;
    // The first showing gives the axes at once; a picture the host already rendered stays.
    if (picture_.isNull()) DrawAxesStandalone();
}

void Plot::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A closed window stops its drawing at once; shown again, it is drawn anew.
    if (window()->isHidden() && nesting_.Depth() > 0) {
        renderSerial_.Next();
        redrawWhenShown_ = true;
    }
}
