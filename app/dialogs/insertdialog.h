#pragma once

#include "app/dialogs/growth.h"
#include "app/dialogs/insertcommands.h"

#include <QDialog>

#include <map>

namespace core {
class ParameterValues;
}

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolBar;

namespace platform {
class MathEdit;
}

namespace dialogs {

class GrowAnimation;
class InsertTarget;
class PopupCloser;

// "Insert your equation/point": the formula of the main window's field that was entered last,
// shown typeset in a formula editor and as linear text, kept in step as the user types in either.
// Insert writes it back into the field; Cancel, the close box or another window of the program
// becoming active close it without writing. The bar offers point-list templates, the formula's
// derivative and view-command rows. The window grows open and follows a formula that grows.
class InsertDialog : public QDialog {
    Q_OBJECT

  public:
    // Loads the field of the kind (0 function row, 1 inequality, 2 parametric, 3 3D) and index.
    InsertDialog(int kind, int index, InsertTarget& target, QWidget* parent = nullptr);

    platform::MathEdit* standardBox() const { return mthStandard_; }
    // The view of the editor: as wide as the formula, up to what the screen holds, then it scrolls.
    QScrollArea* standardView() const { return scrStandard_; }
    QLineEdit* linearBox() const { return txtLinear_; }
    QFrame* buttonStrip() const { return grpControls_; }
    QPushButton* insertButton() const { return btnInsert_; }
    QPushButton* cancelButton() const { return btnCancel_; }
    QToolBar* commandBar() const { return bar_; }
    // A command of the bar; nothing for an id the bar lacks.
    QAction* command(int id) const;
    GrowAnimation& growth() const { return *growth_; }
    PopupCloser& closer() const { return *closer_; }
    bool closing() const;
    // Whether the linear text was refused (its box is red).
    bool linearRefused() const;

    // Runs a command of the bar as a click on it does.
    void Execute(int id);
    // Writes the formula into the field and closes, when the field still exists.
    void Insert();
    // Hands the focus back to the main window and closes without writing.
    void Close();

    void reject() override;

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Tells the user why the formula is not written; the dialog stays open on it. Told once per
    // Enter, whatever else the key reaches while the message is up.
    void Refuse(const QString& description);
    // What the user is told of a formula that reads a name nothing computes or gives a value to.
    QString CannotDraw(const QString& problem) const;
    core::ParameterValues OtherRowsParameters() const;
    void BuildBar();
    void Load();
    void OnStandardChanged();
    void OnLinearChanged();
    void UpdateDerivativeCommand();
    void OnCommand(const InsertCommand& command, QAction& action);
    void Derivative();
    void ViewCommand(const InsertCommand& command, bool checked);
    void SetLinear(const QString& text);
    void SetStandard(const QString& markup);
    // The largest client size the window may take: what the free area of its screen holds.
    TwipsSize LargestSize() const;
    // Moves the window back onto its screen's free area when growing took it past an edge.
    void KeepOnScreen();

    int kind_;
    int index_;
    InsertTarget& target_;
    PopupCloser* closer_;
    QToolBar* bar_;
    std::map<int, QAction*> commands_;
    QFrame* grpAllControls_;
    QLabel* lblLinear_;
    QLineEdit* txtLinear_;
    QLabel* lblStandard_;
    platform::MathEdit* mthStandard_;
    QScrollArea* scrStandard_;
    QFrame* grpControls_;
    QPushButton* btnInsert_;
    QPushButton* btnCancel_;
    GrowAnimation* growth_ = nullptr;
    bool refusing_ = false;
};

}  // namespace dialogs
