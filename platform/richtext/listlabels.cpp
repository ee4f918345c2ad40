/*
 * Lets the program draw the labels of numbered lists that start at a value other than 1.
 * takeOverListLabel marks the cursor's block by setting ListStyle to ListStyleUndefined in its
 * block format. After layout, takenOverListLabels finds the marked blocks and works out each
 * label's text, font, colour and place to the left of the first line, and paintListLabels draws
 * them. Blocks must be laid out before the labels are computed, since their places come from the
 * layout.
 */
#include "platform/richtext/listlabels.h"

#include "platform/richtext/rtfcontent.h"
#include "platform/richtext/rtfdocument.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>

namespace platform {

namespace {

// A block counts as taken over when it belongs to a list and its own block format carries
// ListStyle set to Undefined, the mark that takeOverListLabel leaves.
bool takenOver(const QTextBlock& block) {
    const QTextBlockFormat format = block.blockFormat();
    return block.textList() && format.hasProperty(QTextFormat::ListStyle) &&
           format.intProperty(QTextFormat::ListStyle) == QTextListFormat::ListStyleUndefined;
}

}  // namespace

void takeOverListLabel(QTextCursor& cursor) {
    const QTextList* list = cursor.currentList();
    if (!list) return;
    const QTextListFormat format = list->format();
    // Only numbered lists with an explicit start other than 1 are marked; bullet lists and lists
    // starting at 1 are left alone.
    const bool numbered = kindOfListStyle(rtfListStyle(format.style())) == RtfListKind::Numbered;
    if (!numbered || !format.hasProperty(kRtfListStartProperty) ||
        format.intProperty(kRtfListStartProperty) == 1)
        return;
    QTextBlockFormat hidden;
    hidden.setProperty(QTextFormat::ListStyle, int(QTextListFormat::ListStyleUndefined));
    cursor.mergeBlockFormat(hidden);
}

std::vector<ListLabel> takenOverListLabels(const QTextDocument& document) {
    std::vector<ListLabel> labels;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        // Blocks that have no laid-out line are skipped, because the label is placed relative to
        // the first line.
        if (!takenOver(block) || !layout || layout->lineCount() == 0) continue;
        const QTextList* list = block.textList();
        const QTextListFormat format = list->format();
        // The start is clamped to [0, kRtfMaxListStart], and the item's index is added to it. For
        // example, start 5 and itemNumber 2 give label number 7.
        const int start = qBound(0, format.intProperty(kRtfListStartProperty), kRtfMaxListStart);
        ListLabel label;
        label.text = listLabel(rtfListStyle(format.style()), start + list->itemNumber(block));
        const QTextCharFormat charFormat = block.charFormat();
        // Resolving against the document's default font fills in whatever the block's char format
        // leaves unset.
        label.font = charFormat.font().resolve(document.defaultFont());
        // The colour stays invalid unless a visible foreground brush is set, and paintListLabels
        // then falls back to textColor.
        if (charFormat.hasProperty(QTextFormat::ForegroundBrush) &&
            charFormat.foreground().style() != Qt::NoBrush)
            label.color = charFormat.foreground().color();
        const QFontMetricsF metrics(label.font);
        const QPointF lineStart = layout->position() + layout->lineAt(0).naturalTextRect().topLeft();
        const double width = metrics.horizontalAdvance(label.text);
        // The label ends one space's width before the line's text begins: x = line start − space
        // width − label width.
        label.rect = QRectF(lineStart.x() - metrics.horizontalAdvance(QLatin1Char(' ')) - width,
                            lineStart.y(), width, metrics.height());
        // The baseline is the top of the first line plus the font's ascent.
        label.baseline = QPointF(label.rect.left(), lineStart.y() + metrics.ascent());
        labels.push_back(std::move(label));
    }
    return labels;
}

void paintListLabels(QPainter& painter, const QTextDocument& document, const QColor& textColor) {
    for (const ListLabel& label : takenOverListLabels(document)) {
        painter.setFont(label.font);
        painter.setPen(label.color.isValid() ? label.color : textColor);
        painter.drawText(label.baseline, label.text);
    }
}

}  // namespace platform
