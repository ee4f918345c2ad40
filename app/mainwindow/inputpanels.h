#pragma once

#include "app/core/inputvalues.h"

#include <QObject>
#include <QString>

#include <array>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace platform {
class ColorPicker;
class MathEdit;
}  // namespace platform

namespace mainwindow {

// Kinds of formula field that the insert dialog edits (with the field's index).
enum InputKind { kFunctionRowInput = 0, kInequalityInput = 1, kParametricInput = 2, kSurfaceInput = 3 };

// The formula field that had the focus last, which the insert dialog edits: its kind and its index
// (a row, the relation 0 or 1, or 1 to 5 as the panels number their fields); -1 until the first.
struct InputFocus {
    int ActiveInputKind = -1;
    int ActiveInputIndex = -1;
};

// What the input panels need of the window.
class InputPanelsHost {
  public:
    virtual ~InputPanelsHost() = default;

    virtual void MarkModified() = 0;
    // Redraws the graph from the selected tab's input, without the 3D view; reports a failure.
    virtual void ReplotGraph() = 0;
    // The same a moment after the last of a run of calls, so that typing or a quick series of
    // choices draws once.
    virtual void ReplotGraphSoon() = 0;
    // The same with the 3D view.
    virtual void ReplotAll() = 0;
    virtual bool CanEvaluate(const QString& text) = 0;
    // The user entered a formula field: record it and open the insert dialog for it.
    virtual void FormulaFieldEntered(int kind, int index) = 0;
};

// The integral bounds on the Function page and the Inequality, Parametric and 3D pages of the input
// tabs, with their defaults, change handlers and validation. Edits mark the project modified; the
// inequality and parametric editors also redraw, and the 3D formulas, grid, page and zoom button
// redraw with the 3D view, unless the program is writing them.
class InputPanels : public QObject {
    Q_OBJECT

  public:
    // Builds the integral group on functionPage and fills pages 1 to 3 of tabInput.
    InputPanels(QTabWidget& tabInput, QWidget& functionPage, InputPanelsHost& host);

    core::InequalityInput inequality() const;
    core::ParametricInput parametric() const;
    core::SurfaceInput surface() const;
    QString integralMinText() const;
    QString integralMaxText() const;

    // Writes the inputs as the program: the guarded fields neither redraw nor open anything.
    void write(const core::InequalityInput& input);
    void write(const core::ParametricInput& input);
    void write(const core::SurfaceInput& input);

    // The 3D formula field by its number: 1 function, 2 polar, 3 to 5 parametric x, y and z; nothing
    // for another number.
    platform::MathEdit* surfaceField(int field) const;

    // Repaints the formula editors of the given input page.
    void repaintEditors(int page);
    // Hides the zoom's apply button (entering the 3D page).
    void hideZoomOk();
    void focusZoom();

    // Integral group (Function page).
    QGroupBox* grp_IntegralRange = nullptr;
    QLineEdit* mnu_Integral_min = nullptr;
    QLineEdit* mnu_Integral_max = nullptr;

    // Inequality page.
    std::array<QComboBox*, 2> cmbInequality{};
    std::array<platform::MathEdit*, 2> mthInequality{};
    QCheckBox* chkInequalityTwoEquation = nullptr;
    platform::ColorPicker* InequalityLineColor = nullptr;
    platform::ColorPicker* mnuInequalityColor = nullptr;

    // Parametric page.
    QLabel* lbl_Parametric_X = nullptr;
    QLabel* lbl_Parametric_Y = nullptr;
    platform::MathEdit* mthParametricX = nullptr;
    platform::MathEdit* mthParametricY = nullptr;
    QComboBox* cmbParametricType = nullptr;
    QLineEdit* txtThetaMin = nullptr;
    QLineEdit* txtThetaMax = nullptr;
    platform::ColorPicker* colrParametric = nullptr;

    // 3D page.
    QTabWidget* Tab_3D = nullptr;
    platform::MathEdit* mth_3D_Function = nullptr;
    platform::MathEdit* mth_3D_Polar = nullptr;
    platform::MathEdit* mth_3D_Para_x = nullptr;
    platform::MathEdit* mth_3D_Para_y = nullptr;
    platform::MathEdit* mth_3D_Para_z = nullptr;
    QLineEdit* txt_thetaMin = nullptr;
    QLineEdit* txt_thetaMax = nullptr;
    QLineEdit* txt_phiMin = nullptr;
    QLineEdit* txt_phiMax = nullptr;
    QLineEdit* txt_3D_uMin = nullptr;
    QLineEdit* txt_3D_uMax = nullptr;
    QLineEdit* txt_3D_vMin = nullptr;
    QLineEdit* txt_3D_vMax = nullptr;
    QComboBox* cmb3DGrid = nullptr;
    QLineEdit* txt3DZoom = nullptr;
    QPushButton* btnOK = nullptr;
    QLabel* lbl_3D_Tip = nullptr;

  private:
    void buildIntegralGroup(QWidget& page);
    void buildInequalityPage(QWidget& page);
    void buildParametricPage(QWidget& page);
    void buildSurfacePage(QWidget& page);
    void buildSurfaceFunctionPage(QWidget& page);
    void buildSurfacePolarPage(QWidget& page);
    void buildSurfaceParametricPage(QWidget& page);
    void buildSurfaceCommon(QWidget& page);

    platform::MathEdit* formulaField(QWidget& parent, const char* name, const QString& markup, int kind,
                                     int index);
    QLineEdit* markingBox(QWidget& parent, const char* name, const QString& text);
    // A range box of the 3D pages: its caption, name, first text and the member it is kept in.
    struct BoundBox {
        QString caption;
        const char* name;
        QString text;
        QLineEdit*& box;
    };
    void boundBoxes(QWidget& page, QGridLayout& layout, int firstRow, const std::array<BoundBox, 4>& boxes);
    // A formula field whose edits redraw the graph unless the program writes it.
    void replotOnChange(platform::MathEdit* editor);

    void applyTwoRelations();
    void onTwoRelations();
    void applyParametricLabels();
    void onParametricType();
    void onIntegralBound(QLineEdit* box);
    void onDrawnChoice();
    void onZoomChanged();
    void onZoomLeft();
    void onZoomOk();

    InputPanelsHost& host_;
    bool writing_ = false;  // the program is writing the panels
};

}  // namespace mainwindow
