#pragma once

#include <QWidget>

namespace areamark {

// The integral sign between the bounds: the glyph of the widget's font, scaled to fill the widget's
// height (less a margin) and centred, so that no part of it is cut whatever the font's metrics.
class IntegralSign : public QWidget {
    Q_OBJECT

  public:
    explicit IntegralSign(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace areamark
