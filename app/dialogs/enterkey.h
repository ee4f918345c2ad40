#pragma once

#include <QObject>

class QAbstractButton;
class QWidget;

namespace dialogs {

// Enter (Return or the keypad's Enter) anywhere in a dialog presses its main button, once: the
// dialogs' buttons are no default buttons, and a key that a box does not take goes up to the
// dialog, where this filter answers it. The dialog owns the filter.
class EnterPresses : public QObject {
    Q_OBJECT

  public:
    EnterPresses(QWidget& dialog, QAbstractButton& button);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& dialog_;
    QAbstractButton& button_;
};

}  // namespace dialogs
