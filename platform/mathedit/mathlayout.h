#pragma once

#include "platform/mathedit/mathnode.h"

#include <QFont>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringView>

#include <vector>

class QPainter;

namespace platform {

// One placed piece of a typeset formula. Hidden pieces have no width; they keep the place of
// markup syntax that is not drawn, for the caret.
struct MathAtom {
    QString text;
    QFont font;
    QRectF rect;  // from the font's ascent to its descent
    double baseline = 0;
    int begin = 0;
    int end = 0;
    bool visible = true;
};

// Editor markup laid out with a font: atoms and the strokes of square roots, in a box whose top
// left corner is (0, 0).
class MathLayout {
  public:
    MathLayout(QStringView markup, const QFont& font);

    QSizeF size() const { return size_; }
    // The typeset form as one line of text (see mathReading).
    const QString& reading() const { return reading_; }

    void paint(QPainter& painter, const QPointF& topLeft, const QColor& color) const;

    // What is drawn: the pieces in markup order, and the strokes of the square roots.
    const std::vector<MathAtom>& atoms() const { return atoms_; }
    const std::vector<QPolygonF>& strokes() const { return strokes_; }

    // Where the caret stands before the markup position, and the markup position nearest to x.
    QLineF caretLine(int position) const;
    int positionAt(double x) const;

  private:
    std::vector<MathAtom> atoms_;
    std::vector<QPolygonF> strokes_;
    double strokeWidth_ = 1;
    QSizeF size_;
    QString reading_;
};

}  // namespace platform
