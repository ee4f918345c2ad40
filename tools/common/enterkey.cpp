/*
 * Installs an event filter on the window that turns Enter and Return into a call to the given
 * action, but only while the focused widget is one of the listed boxes.
 */
#include "tools/common/enterkey.h"

#include <QApplication>
#include <QKeyEvent>

#include <utility>

namespace tools {

namespace {

// Watches the keys that reach the window from its boxes.
class EnterFilter : public QObject {
  public:
    // The filter's parent is the window, so it is deleted with the window; it keeps its own copy
    // of the box list.
    EnterFilter(QWidget& window, const QList<QWidget*>& boxes, std::function<void()> action)
        : QObject(&window), boxes_(boxes), action_(std::move(action)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The focus widget is checked rather than `watched`, because the filter sits on the
        // window; an Enter pressed anywhere else passes on as usual.
        if ((key != Qt::Key_Return && key != Qt::Key_Enter) || !boxes_.contains(QApplication::focusWidget()))
            return QObject::eventFilter(watched, event);
        action_();
        // Returning true consumes the key, so the window does nothing further with it.
        return true;
    }

  private:
    QList<QWidget*> boxes_;
    std::function<void()> action_;
};

}  // namespace

void RunOnEnter(QWidget& window, const QList<QWidget*>& boxes, std::function<void()> action) {
    window.installEventFilter(new EnterFilter(window, boxes, std::move(action)));
}

}  // namespace tools
