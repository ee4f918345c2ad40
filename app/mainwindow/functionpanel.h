#pragma once

#include "app/core/projectdata.h"

#include <QObject>
#include <QPoint>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace mainwindow {

class FunctionRowList;
class InputPanelsHost;
struct WindowLayout;

// The Function tab: the function rows, the buttons that add a row and clear them all, and the
// bounds of the definite integral. A bound that evaluates marks the project modified and is drawn
// once the typing pauses; one that does not turns red and keeps the focus.
class FunctionPanel : public QObject {
    Q_OBJECT

  public:
    // Fills the page.
    FunctionPanel(QWidget& page, InputPanelsHost& host);

    FunctionRowList& rows() const { return *rows_; }
    core::ProjectIntegral read() const;
    // Writes the bounds as the program: their change handling does not run.
    void write(const core::ProjectIntegral& bounds);
    // Places the groups as the layout says; page is where the page lies in the tab control.
    void place(const WindowLayout& layout, QPoint page);
    void focusAddButton();
    // The last control of the row buttons, after which the graph's own controls take the Tab key.
    QWidget& clearAllButton() const;

  signals:
    void addRowClicked();
    void clearAllClicked();

  private:
    void buildButtons(QWidget& page);
    void buildIntegralGroup(QWidget& page);
    void onIntegralBound(QLineEdit* box);

    InputPanelsHost& host_;
    FunctionRowList* rows_ = nullptr;
    QGroupBox* buttons_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* clearAll_ = nullptr;
    QGroupBox* integral_ = nullptr;
    QLineEdit* integralMin_ = nullptr;
    QLineEdit* integralMax_ = nullptr;
};

}  // namespace mainwindow
