#pragma once

#include "app/dialogs/pointlisteditor.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
class WindowEvaluator;
}

namespace platform {
class MathEdit;
}

namespace dialogs {

class FunctionRows;
class PopupCloser;

// Turns a function row's formula into a table of points: From and To (formulas) and a Step
// (a plain number) give a count of points, shown red when it lies outside 1 to 50. Evaluate opens
// the point list editor with the tabulated points, "Table" opens it on the row without computing
// anything; either closes this dialog, as Cancel and the close box do. The formula is read afresh
// from the row each time the dialog becomes active.
class TabulationDialog : public QDialog {
    Q_OBJECT

  public:
    using OpenPointList = std::function<void(const PointListParameter&)>;

    TabulationDialog(int row, FunctionRows& rows, core::WindowEvaluator& evaluator,
                     OpenPointList openPointList, QWidget* parent = nullptr);

    int row() const { return row_; }
    platform::MathEdit* equation() const { return mthEquation_; }
    QLineEdit* fromBox() const { return txtFrom_; }
    QLineEdit* toBox() const { return txtTo_; }
    QLineEdit* stepBox() const { return txtStep_; }
    QLabel* countLabel() const { return lblPointNmb_; }
    // Whether the count shown is refused (the label is red).
    bool countRefused() const { return countRefused_; }
    QPushButton* evaluateButton() const { return btnEvaluate_; }
    QPushButton* cancelButton() const { return btnCancel_; }
    QPushButton* tableButton() const { return btnNew_; }
    bool closing() const;

    // Shows the row's formula, without its domain condition.
    void ShowFormula();

    void reject() override;

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    struct Range {
        double from;
        double to;
        double step;
    };
    Range ReadRange();
    void UpdateCount();
    void EvaluateClicked();
    void TableClicked();

    int row_;
    FunctionRows& functionRows_;
    core::WindowEvaluator& evaluator_;
    OpenPointList openPointList_;
    bool countRefused_ = false;
    PopupCloser* closer_;
    platform::MathEdit* mthEquation_;
    QLineEdit* txtFrom_;
    QLineEdit* txtTo_;
    QLineEdit* txtStep_;
    QLabel* lblPointNmb_;
    QPushButton* btnEvaluate_;
    QPushButton* btnCancel_;
    QPushButton* btnNew_;
};

}  // namespace dialogs
