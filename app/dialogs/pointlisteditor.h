#pragma once

#include "app/core/tabulation.h"

#include <QDialog>

#include <variant>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace core {
class WindowEvaluator;
}

namespace dialogs {

class FunctionRows;
class GrowAnimation;
class PopupCloser;

// What the point list editor is opened for: a row's list, or the points tabulated from a formula.
using PointListParameter = std::variant<int, core::TabulationRequest>;

// The small window in which the user edits one function row's list of points as a table of at most
// 50 rows: a number, two free-text cells (x and y, or r and theta) and a remove button each. A new
// empty row appears when the last row has both texts. OK writes the complete rows back into the
// function row as a point list, as long as the row still exists; Cancel or the close box leave the
// row as it is. The window grows open and keeps OK and Cancel at its bottom right; each column is
// as wide as its longest text, so that every text shows whole whoever opened the editor.
class PointListEditor : public QDialog {
    Q_OBJECT

  public:
    PointListEditor(FunctionRows& rows, core::WindowEvaluator& evaluator, QWidget* parent = nullptr);
    ~PointListEditor() override;

    // Loads the editor afresh for its parameter. A row's list of more points than the editor holds
    // is refused with a notice, and the editor closes with the row unchanged.
    void Open(const PointListParameter& parameter);

    // The row that OK writes.
    int row() const { return row_; }
    int pointRows() const { return static_cast<int>(rows_.size()); }
    QLineEdit* firstCell(int i) const { return rows_.at(static_cast<size_t>(i)).first; }
    QLineEdit* secondCell(int i) const { return rows_.at(static_cast<size_t>(i)).second; }
    QLabel* indexLabel(int i) const { return rows_.at(static_cast<size_t>(i)).index; }
    QToolButton* removeButton(int i) const { return rows_.at(static_cast<size_t>(i)).remove; }
    QComboBox* gridBox() const { return cmbPointGrid_; }
    QLabel* firstHead() const { return lblX_; }
    QLabel* secondHead() const { return lblY_; }
    QScrollArea* scrollArea() const { return rszPoints_; }
    QPushButton* okButton() const { return btnOK_; }
    QPushButton* cancelButton() const { return btnCancel_; }
    GrowAnimation& growth() const { return *growth_; }
    bool closing() const;

    // Appends an empty row below the last one (callers keep the editor at 50 rows).
    void AddNewPoint();
    // Takes out row j: the texts below it move up one row and the last row goes; the only row is
    // emptied instead.
    void RemovePoint(int j);

    void reject() override;

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    struct PointRow {
        QLabel* index;
        QLineEdit* first;
        QLineEdit* second;
        QToolButton* remove;
    };

    void Fill(const core::PointList& list);
    void ClearRows();
    void DropLastRow();
    void Refresh_Controls();
    // Widens the two columns to their longest texts (never below their design width) and moves
    // what stands beside and above them; the window grows to hold them.
    void FitColumns();
    void ApplyGrid();
    void OnCellEdited(QLineEdit* cell);
    void OkClicked();

    FunctionRows& functionRows_;
    core::WindowEvaluator& evaluator_;
    int row_ = -1;
    PopupCloser* closer_;
    std::vector<PointRow> rows_;
    QComboBox* cmbPointGrid_;
    QFrame* picControls_;
    QLabel* lblX_;
    QLabel* lblY_;
    QScrollArea* rszPoints_;
    QWidget* content_;
    QFrame* linPoint_;
    QPushButton* btnFade_;
    QPushButton* btnOK_;
    QPushButton* btnCancel_;
    GrowAnimation* growth_ = nullptr;
    QFrame* line1_;
    QFrame* line2_;
};

}  // namespace dialogs
