/*
 * A button that shows an OLE colour swatch with its caption and opens the colour dialog when
 * clicked. Colours are kept as OLE integers and converted to QColor only for the dialog and for
 * painting.
 */
#include "platform/colorpicker/colorpicker.h"

#include "platform/prompt/prompt.h"

#include <QFocusEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace platform {

QColor oleToColor(qint32 ole) {
    const auto value = static_cast<quint32>(ole);
    // The low byte is red: 0x0000FF gives pure red, 0xFF0000 pure blue.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

qint32 colorToOle(const QColor& color) {
    // toRgb lets colours held in other specs be packed; alpha is dropped.
    const QColor rgb = color.toRgb();
    return qint32(quint32(rgb.red()) | (quint32(rgb.green()) << 8) | (quint32(rgb.blue()) << 16));
}

ColorPicker::ColorPicker(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, &ColorPicker::chooseColor);
}

void ColorPicker::setColor(qint32 ole) {
    // Setting the value already shown changes nothing and emits no signal.
    if (ole == color_) return;
    color_ = ole;
    update();
    emit colorChanged(color_);
}

void ColorPicker::chooseColor() {
    const auto chosen = prompt().color(this, oleToColor(color_), dialogTitle_);
    // A cancelled dialog, an invalid colour or the colour already shown ends here, so neither
    // colorChanged nor colorChosen is emitted.
    if (!chosen || !chosen->isValid() || colorToOle(*chosen) == color_) return;
    setColor(colorToOle(*chosen));
    emit colorChosen(color_);
}

QSize ColorPicker::sizeHint() const {
    const QFontMetrics metrics(font());
    // With a font 16 pixels high the swatch is 20 pixels and the hint 26 tall; a caption adds its
    // width plus 6.
    const int swatch = metrics.height() + 4;
    const int caption = text().isEmpty() ? 0 : metrics.horizontalAdvance(text()) + 6;
    return {swatch + caption + 8, swatch + 6};
}

void ColorPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect frame = rect().adjusted(1, 1, -2, -2);
    painter.setPen(palette().color(isDown() ? QPalette::Dark : QPalette::Mid));
    painter.setBrush(palette().button());
    painter.drawRoundedRect(frame, 3, 3);

    // The swatch is square, 3 pixels inside the frame, and at least 4 pixels wide.
    const int side = qMax(4, frame.height() - 6);
    const QRect swatch(frame.left() + 3, frame.top() + 3, side, side);
    painter.setPen(palette().color(QPalette::Shadow));
    painter.setBrush(oleToColor(color_));
    painter.drawRect(swatch);

    if (!text().isEmpty()) {
        painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        const QRect captionRect(swatch.right() + 4, frame.top(), frame.right() - swatch.right() - 6,
                                frame.height());
        painter.drawText(captionRect, Qt::AlignCenter, text());
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = frame.adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void ColorPicker::focusInEvent(QFocusEvent* event) {
    QAbstractButton::focusInEvent(event);
    emit focusReceived();
}

}  // namespace platform
