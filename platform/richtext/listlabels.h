#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;
class QTextCursor;
class QTextDocument;

namespace platform {

// Qt 6.4 numbers every list from 1. An item of a numbered list that starts at another number carries a
// list style in its own block format, which Qt's layout takes in place of its list's: none, so Qt
// draws no label there, and the note box draws the item's label at its number instead.

// Leaves the label of the cursor's block to the box when its list is numbered from other than 1.
void takeOverListLabel(QTextCursor& cursor);

// A label the box draws, in the document's coordinates: placed as Qt places its own, ending a space
// before the first line's text, on that line's top, in the block's font and colour (invalid: the
// text colour of the palette).
struct ListLabel {
    QString text;
    QFont font;
    QColor color;
    QPointF baseline;
    QRectF rect;
};

// The labels of the document's taken-over items, top to bottom.
std::vector<ListLabel> takenOverListLabels(const QTextDocument& document);

void paintListLabels(QPainter& painter, const QTextDocument& document, const QColor& textColor);

}  // namespace platform
