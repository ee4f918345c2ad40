#pragma once

#include <QString>

#include <functional>

class QWidget;

// A modal box waits for a key; in a test nobody presses it, and the test would hang until its
// program is killed. The watchdog looks for modal windows while events run and fails the running
// test when one stays up that the test did not expect (one it answers by its own means within a
// second is expected), naming it, then closes it so that the test goes on to its end.
namespace testsupport {

// Decides about a modal window that is up: true when the test expected it (the handler answers it,
// now or on a later look), false when it is unexpected.
using ModalHandler = std::function<bool(QWidget& modal)>;

// Starts looking every few milliseconds of running events, for the rest of the program. The
// handler, when given, is asked about each modal window first.
void WatchForModalWindows(ModalHandler handler = {});

// The window's class, title and text (a message box's, or its labels'), for failure messages.
QString DescribeModal(const QWidget& modal);

// Fails the running test for `modal` with `why` and the window's description, and closes it.
void FailAndClose(QWidget& modal, const QString& why);

}  // namespace testsupport
