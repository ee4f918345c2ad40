#pragma once

#include "app/core/projectdata.h"

#include <QObject>

#include <array>

class QCheckBox;
class QComboBox;
class QWidget;

namespace platform {
class ColorPicker;
class MathEdit;
}  // namespace platform

namespace mainwindow {

class InputPanelsHost;

// The Inequality tab: one relation "y op f(x)", or two when "and:" is ticked, with the colours of the
// boundary and of the region. Edits mark the project modified and redraw the graph, unless the
// program writes them.
class InequalityPanel : public QObject {
  public:
    // Fills the page.
    InequalityPanel(QWidget& page, InputPanelsHost& host);

    core::ProjectInequality read() const;
    // Writes the tab as the program: nothing redraws and nothing opens.
    void write(const core::ProjectInequality& tab);
    // Puts one relation as the user would: the graph follows.
    void enter(int relation, const QString& op, const QString& markup);

    // The formula field of relation 0 or 1.
    platform::MathEdit* field(int relation) const;
    void repaintEditors();
    void focusFirstOperator();
    void focusLineColor();

  private:
    void applyTwoRelations();
    void onTwoRelations();
    void onDrawnChoice();

    InputPanelsHost& host_;
    bool writing_ = false;  // the program is writing the panel
    std::array<QComboBox*, 2> operators_{};
    std::array<platform::MathEdit*, 2> fields_{};
    QCheckBox* twoRelations_ = nullptr;
    platform::ColorPicker* lineColor_ = nullptr;
    platform::ColorPicker* shadeColor_ = nullptr;
};

}  // namespace mainwindow
