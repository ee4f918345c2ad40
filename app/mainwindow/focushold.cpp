#include "app/mainwindow/focushold.h"

#include "platform/mathedit/mathedit.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <utility>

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

class UserEntry : public QObject {
  public:
    UserEntry(platform::MathEdit* field, std::function<void()> entered)
        : QObject(field), field_(field), entered_(std::move(entered)) {
        connect(field, &platform::MathEdit::focusReceived, this, [this](Qt::FocusReason reason) {
            pressBroughtFocus_ = reason == Qt::MouseFocusReason;
            if (EnteredByUser(reason)) entered_();
        });
        field->installEventFilter(this);
    }

  protected:
    // A press reaches the field after the focus it brings: that press has been answered already.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != field_) return false;
        if (event->type() == QEvent::MouseButtonPress) {
            if (!std::exchange(pressBroughtFocus_, false)) entered_();
        } else if (event->type() == QEvent::FocusOut) {
            // Losing the window's activation or opening a menu leaves the focus in the field.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                pressBroughtFocus_ = false;
        }
        return false;
    }

  private:
    platform::MathEdit* field_;
    std::function<void()> entered_;
    bool pressBroughtFocus_ = false;
};

}  // namespace

bool EnteredByUser(Qt::FocusReason reason) {
    return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
           reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

void HoldFocusWhileInvalid(QWidget* box, std::function<bool()> valid, std::function<void()> onLeft) {
    box->installEventFilter(new FocusHold(box, std::move(valid), std::move(onLeft)));
}

void WatchUserEntry(platform::MathEdit* field, std::function<void()> entered) {
    new UserEntry(field, std::move(entered));
}

}  // namespace mainwindow
