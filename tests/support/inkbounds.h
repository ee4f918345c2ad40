#pragma once

#include <QImage>
#include <QLabel>
#include <QRect>
#include <QWidget>

#include <string>

// The smallest rectangle of a widget's picture that holds all its ink (dark pixels); empty without ink.
inline QRect InkBounds(QWidget& widget) {
    const QImage picture = widget.grab().toImage();
    QRect ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
    return ink;
}

// Whether the widget shows its ink whole: there is some, and none of it touches an edge, where it
// would be cut.
inline bool InkClearOfEdges(QWidget& widget) {
    const QRect ink = InkBounds(widget);
    return !ink.isEmpty() && widget.rect().adjusted(1, 1, -1, -1).contains(ink);
}

// Whether a label shows its text whole: it has as much ink as the same text in a roomy label of the same
// font beside it.
inline bool LabelShownWhole(QLabel& label) {
    QLabel roomy(label.text(), label.parentWidget());
    roomy.setFont(label.font());
    roomy.resize(label.sizeHint() * 3);
    return InkBounds(label).size() == InkBounds(roomy).size();
}

// The texts of the window's labels that are not shown whole, each in quotes; empty when all are.
inline std::string CutLabels(QWidget& window) {
    std::string cut;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->text().isEmpty() && !LabelShownWhole(*label))
            cut += '"' + label->text().toStdString() + "\" ";
    }
    return cut;
}
