#pragma once

#include <QColor>
#include <QWidget>

#include "tools/solvers/vertexa/trianglehighlight.h"

namespace vertexa {

// The drawing of the triangle with its vertex and side letters; the highlighted strokes are red.
class TriangleFigure : public QWidget {
    Q_OBJECT

  public:
    explicit TriangleFigure(QWidget* parent = nullptr);

    void setHighlight(const SegmentHighlight& highlight);
    QColor segmentColor(Segment segment) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    SegmentHighlight highlight_;
};

}  // namespace vertexa
