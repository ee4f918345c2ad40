/*
 * Draws the right triangle as seven strokes and six letter labels laid out in twips, coloring each
 * stroke from a highlight array that the window replaces as the pointer moves. The strokes are
 * repainted on every paint event, while the labels are child widgets placed once in the
 * constructor.
 */
#include "tools/solvers/vertexa/trianglefigure.h"

#include <QLabel>
#include <QPainter>

#include "platform/twips.h"

namespace vertexa {

namespace {

// Stroke ends in twips inside the figure's frame.
struct Stroke {
    int x1, y1, x2, y2;
};
// Indexed by Segment, so the entry order must match the enum: entry i is drawn in the color of
// segment i.
constexpr std::array<Stroke, kSegmentCount> kStrokes = {{
    {2130, 360, 2130, 2280},   // a
    {2130, 2280, 4530, 2280},  // b
    {2130, 360, 4530, 2280},   // c
    {2130, 2040, 2370, 2040},  // right-angle mark
    {2370, 2040, 2370, 2280},
    {2390, 600, 2130, 720},    // angle mark at A
    {4190, 2040, 4050, 2280},  // angle mark at B
}};

struct Letter {
    int left, top;
    const char* text;
};
constexpr std::array<Letter, 6> kLetters = {{
    {1890, 240, "A"},
    {4650, 2400, "B"},
    {1890, 2400, "C"},
    {1890, 1320, "a"},
    {3210, 2400, "b"},
    {3450, 960, "c"},
}};

const QColor kHighlightColor(255, 0, 0);
const QColor kPlainColor(0, 0, 0);

QPoint Pixels(int x, int y) {
    return {platform::PixelsFromTwips(x), platform::PixelsFromTwips(y)};
}

}  // namespace

// The labels are children of the figure, so Qt deletes them with it, and adjustSize fits each one
// to its letter.
TriangleFigure::TriangleFigure(QWidget* parent) : QWidget(parent), highlight_(InitialHighlight()) {
    for (const Letter& letter : kLetters) {
        auto* label = new QLabel(QString::fromLatin1(letter.text), this);
        label->move(Pixels(letter.left, letter.top));
        label->adjustSize();
    }
}

void TriangleFigure::setHighlight(const SegmentHighlight& highlight) {
    // Mouse moves keep sending the same highlight, so an unchanged array schedules no repaint.
    if (highlight == highlight_) return;
    highlight_ = highlight;
    update();
}

QColor TriangleFigure::segmentColor(Segment segment) const {
    return highlight_[segment] ? kHighlightColor : kPlainColor;
}

void TriangleFigure::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < kSegmentCount; ++i) {
        // Each pen is one pixel wide; only its color depends on the highlight.
        painter.setPen(QPen(segmentColor(static_cast<Segment>(i)), 1));
        const Stroke& s = kStrokes[i];
        painter.drawLine(Pixels(s.x1, s.y1), Pixels(s.x2, s.y2));
    }
}

}  // namespace vertexa
