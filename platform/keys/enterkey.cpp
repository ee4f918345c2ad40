/*
 * Runs an action when Enter reaches a window from any of a given set of boxes. A filter on the
 * window watches key presses that arrive at the window itself, which is where they land when a
 * focused child leaves the key unhandled. The filter is a child of the window and is deleted with
 * it.
 */
#include "platform/keys/enterkey.h"

#include <QApplication>
#include <QKeyEvent>

#include <utility>

namespace platform {

namespace {

// Watches the keys that reach the window from its boxes.
class EnterFilter : public QObject {
  public:
    // The list of boxes is stored by value when the filter is made; boxes added to the caller's
    // list later are not watched.
    EnterFilter(QWidget& window, const QList<QWidget*>& boxes, std::function<void()> action)
        : QObject(&window), window_(window), boxes_(boxes), action_(std::move(action)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Key presses aimed at child widgets are ignored; only the ones that reach the window
        // count.
        if (watched != &window_ || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The keypad flag is masked out so keypad Enter counts; Shift+Enter or Ctrl+Enter do not.
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        if (!boxes_.isEmpty() && !boxes_.contains(QApplication::focusWidget())) return false;
        action_();
        // Consumed, so the window does nothing more with the key.
        return true;
    }

  private:
    QWidget& window_;
    QList<QWidget*> boxes_;
    std::function<void()> action_;
};

}  // namespace

void RunOnEnter(QWidget& window, const QList<QWidget*>& boxes, std::function<void()> action) {
    window.installEventFilter(new EnterFilter(window, boxes, std::move(action)));
}

}  // namespace platform
