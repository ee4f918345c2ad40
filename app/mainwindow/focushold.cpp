#include "app/mainwindow/focushold.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace mainwindow {

namespace {

class FocusHold : public QObject {
  public:
    FocusHold(QWidget* box, std::function<bool()> valid, std::function<void()> onLeft)
        : QObject(box), box_(box), valid_(std::move(valid)), onLeft_(std::move(onLeft)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_ && event->type() == QEvent::FocusOut)
            left(static_cast<QFocusEvent*>(event)->reason());
        return false;
    }

  private:
    void left(Qt::FocusReason reason) {
        // The window lost its activation or a menu opened: the focus has not left the box.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
        const QWidget* next = QApplication::focusWidget();
        const bool byUser = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                            reason == Qt::MouseFocusReason;
        const bool sameWindow = next && next->window() == box_->window();
        // A box that is being hidden (its page switched away) lets the focus go whatever the reason.
        if (byUser && sameWindow && box_->isVisible() && !valid_()) {
            QMetaObject::invokeMethod(
                box_,
                [box = QPointer<QWidget>(box_)] {
                    if (box && box->isVisible()) box->setFocus(Qt::OtherFocusReason);
                },
                Qt::QueuedConnection);
            return;
        }
        if (onLeft_) onLeft_();
    }

    QWidget* box_;
    std::function<bool()> valid_;
    std::function<void()> onLeft_;
};

}  // namespace

bool EnteredByUser(Qt::FocusReason reason) {
    return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
           reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

void HoldFocusWhileInvalid(QWidget* box, std::function<bool()> valid, std::function<void()> onLeft) {
    box->installEventFilter(new FocusHold(box, std::move(valid), std::move(onLeft)));
}

}  // namespace mainwindow
