#pragma once

#include "app/core/projectdata.h"

#include <QObject>

#include <array>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace platform {
class MathEdit;
}  // namespace platform

namespace mainwindow {

class InputPanelsHost;

// The 3D tab: a surface as a function, in polar form or in parameters u and v, each on a page of its
// own with its ranges; the grid size and the zoom below. Edits mark the project modified; the
// formulas, the page, the grid and the zoom's OK button redraw with the 3D view, unless the program
// writes them.
class SurfacePanel : public QObject {
  public:
    // Fills the page.
    SurfacePanel(QWidget& page, InputPanelsHost& host);

    // The tab's inputs; the box is the 3D view's and stays as a record starts.
    core::ProjectSurface read() const;
    // Writes the tab as the program: nothing redraws and nothing opens. A grid text the list lacks
    // leaves the grid as it is; the box is not the tab's.
    void write(const core::ProjectSurface& tab);

    // The formula field by its number: 1 function, 2 polar, 3 to 5 parametric x, y and z; nothing
    // for another number.
    platform::MathEdit* field(int number) const;
    // Hides the zoom's apply button (entering the 3D tab).
    void hideZoomOk();
    void focusZoom();

  private:
    void buildFunctionPage(QWidget& page);
    void buildPolarPage(QWidget& page);
    void buildParametricPage(QWidget& page);
    void buildCommon(QWidget& page);
    // A range box of the 3D pages: its caption, name, first text and the member it is kept in.
    struct BoundBox {
        QString caption;
        const char* name;
        QString text;
        QLineEdit*& box;
    };
    void boundBoxes(QWidget& page, QGridLayout& layout, int firstRow, const std::array<BoundBox, 4>& boxes);

    void onZoomChanged();
    void onZoomLeft();
    void onZoomOk();

    InputPanelsHost& host_;
    bool writing_ = false;  // the program is writing the panel
    QTabWidget* pages_ = nullptr;
    platform::MathEdit* function_ = nullptr;
    platform::MathEdit* polar_ = nullptr;
    std::array<platform::MathEdit*, 3> parametric_{};
    QLineEdit* thetaMin_ = nullptr;
    QLineEdit* thetaMax_ = nullptr;
    QLineEdit* phiMin_ = nullptr;
    QLineEdit* phiMax_ = nullptr;
    QLineEdit* uMin_ = nullptr;
    QLineEdit* uMax_ = nullptr;
    QLineEdit* vMin_ = nullptr;
    QLineEdit* vMax_ = nullptr;
    QComboBox* grid_ = nullptr;
    QLineEdit* zoom_ = nullptr;
    QPushButton* zoomOk_ = nullptr;
};

}  // namespace mainwindow
