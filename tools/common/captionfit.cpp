/*
 * Finds the largest caption font size that fits a box when the caption is wrapped and centred in
 * it.
 */
#include "tools/common/captionfit.h"

#include <QFontMetrics>
#include <QRect>

namespace tools {

double FittingPointSize(const QFont& font, const QString& caption, QSize box, double largest,
                        double smallest) {
    QFont trial = font;
    // Sizes are tried downwards in half points: with 12 and 8 it tries 12, 11.5 and so on down to
    // 8.5; 8 itself is returned without being measured.
    for (double size = largest; size > smallest; size -= 0.5) {
        trial.setPointSizeF(size);
        // The text is measured wrapped and centred in a rect the size of the box, as it is drawn.
        const QRect needed = QFontMetrics(trial).boundingRect(QRect(QPoint(0, 0), box),
                                                              Qt::AlignCenter | Qt::TextWordWrap, caption);
        if (needed.width() <= box.width() && needed.height() <= box.height()) return size;
    }
    return smallest;
}

}  // namespace tools
