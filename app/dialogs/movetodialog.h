#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
class DocumentState;
}

namespace dialogs {

class PopupCloser;
class RowMover;

// Asks for the position, counted from 1, to which a function row moves. OK moves the row and marks
// the project modified, or tells the user that the position is invalid and stays open. The dialog
// addresses the row by the index it was given; it closes without applying anything on Cancel or
// when another window of the program becomes active.
class MoveToDialog : public QDialog {
    Q_OBJECT

  public:
    MoveToDialog(int row, RowMover& rows, core::DocumentState& document, QWidget* parent = nullptr);

    QLabel* label() const { return lblMoveTo_; }
    QLineEdit* positionBox() const { return txtMoveTo_; }
    QPushButton* okButton() const { return btnOK_; }
    QPushButton* cancelButton() const { return btnCancel_; }
    PopupCloser& closer() const { return *closer_; }

    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void OkClicked();

    int row_;
    RowMover& rows_;
    core::DocumentState& document_;
    PopupCloser* closer_;
    QLabel* lblMoveTo_;
    QLineEdit* txtMoveTo_;
    QPushButton* btnOK_;
    QPushButton* btnCancel_;
};

}  // namespace dialogs
