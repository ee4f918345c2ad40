#include "tools/solvers/areamark/integralsign.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace areamark {

namespace {

constexpr int kMargin = 2;

}  // namespace

IntegralSign::IntegralSign(QWidget* parent) : QWidget(parent) {}

void IntegralSign::paintEvent(QPaintEvent*) {
    // Outlined at about the size it is shown, the glyph keeps the shape its font gives it at that size.
    QFont outlineFont = font();
    outlineFont.setPixelSize(std::max(1, height()));
    QPainterPath glyph;
    glyph.addText(0, 0, outlineFont, QStringLiteral("\u222B"));
    const QRectF ink = glyph.boundingRect();
    const QRectF area = QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    if (ink.width() <= 0 || ink.height() <= 0 || area.width() <= 0 || area.height() <= 0) return;
    // A text font's sign is shorter than the tall one between bounds: it fills the height, and is narrowed
    // where the place is too narrow for it.
    const qreal tall = area.height() / ink.height();
    const qreal wide = std::min(tall, area.width() / ink.width());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.center());
    painter.scale(wide, tall);
    painter.translate(-ink.center());
    painter.fillPath(glyph, palette().windowText());
}

}  // namespace areamark
