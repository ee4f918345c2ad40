/*
 * Watches only the dialog's own key presses: a plain Enter clicks the button and is consumed, and
 * anything else passes on.
 */
#include "app/dialogs/enterkey.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

namespace dialogs {

EnterPresses::EnterPresses(QWidget& dialog, QAbstractButton& button)
    : QObject(&dialog), dialog_(dialog), button_(button) {
    dialog.installEventFilter(this);
}

bool EnterPresses::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &dialog_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Keypad Enter carries the keypad flag, so that flag is masked out; any other modifier lets
    // the key pass.
    if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    button_.click();
    return true;
}

}  // namespace dialogs
