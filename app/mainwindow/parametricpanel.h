#pragma once

#include "app/core/projectdata.h"

#include <QObject>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace platform {
class ColorPicker;
class MathEdit;
}  // namespace platform

namespace mainwindow {

class InputPanelsHost;

// The Parametric tab: a curve x(t), y(t) or r(t), θ(t) over a range of t, in one colour. Edits mark
// the project modified; the formulas, the kind and the colour redraw the graph unless the program
// writes them.
class ParametricPanel : public QObject {
  public:
    // Fills the page.
    ParametricPanel(QWidget& page, InputPanelsHost& host);

    core::ProjectParametric read() const;
    // Writes the tab as the program: nothing redraws and nothing opens.
    void write(const core::ProjectParametric& tab);
    // Puts a formula as the user would: the graph follows.
    void enter(bool x, const QString& markup);

    // The formula field of x (or r), or of y (or θ).
    platform::MathEdit* field(bool x) const;
    void repaintEditors();
    void focusThetaMin();

  private:
    void applyLabels();
    void onKind();
    void onColor();

    InputPanelsHost& host_;
    bool writing_ = false;  // the program is writing the panel
    QLabel* xLabel_ = nullptr;
    QLabel* yLabel_ = nullptr;
    platform::MathEdit* x_ = nullptr;
    platform::MathEdit* y_ = nullptr;
    QComboBox* kind_ = nullptr;
    QLineEdit* tMin_ = nullptr;
    QLineEdit* tMax_ = nullptr;
    platform::ColorPicker* color_ = nullptr;
};

}  // namespace mainwindow
