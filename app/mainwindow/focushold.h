#pragma once

#include <QFocusEvent>

#include <functional>

class QWidget;

namespace platform {
class MathEdit;
}

namespace mainwindow {

// Whether a formula field that took the focus for this reason was entered by the user (a click, Tab
// or a shortcut), who then gets the insert dialog. Focus that returns with the window's activation
// or a closing popup, or that the program or a page switch moves, is not: closing the dialog must
// not open it again.
bool EnteredByUser(Qt::FocusReason reason);

// Runs entered whenever the user enters the formula field: the focus arriving as EnteredByUser
// tells, and a click into the field that has the focus already (as the first row's editor has at
// start-up) or whose window is not active. The click that brings the focus runs it once.
void WatchUserEntry(platform::MathEdit* field, std::function<void()> entered);

// Keeps the focus in a box whose text is not valid when the user leaves it with Tab or a click on
// another control of the same window. Every other way out (another window, a message box, a menu,
// closing, the box's page being switched away) is let through. onLeft runs whenever the focus
// leaves within the window and is not held.
void HoldFocusWhileInvalid(QWidget* box, std::function<bool()> valid, std::function<void()> onLeft = {});

}  // namespace mainwindow
