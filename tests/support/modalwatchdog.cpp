/*
 * A repeating timer owned by the application polls for the active modal widget while events run.
 * The optional handler is asked first about each window it finds. A window the handler does not
 * accept is timed from the first look at it, and once it has stayed up for the grace period it is
 * reported through gtest and closed. DescribeModal builds the failure text and FailAndClose
 * reports and dismisses the window, so each look either waits, leaves the window to the handler,
 * or ends it.
 */
#include "tests/support/modalwatchdog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

namespace testsupport {

namespace {

// Often enough to answer a box at once, rarely enough to cost nothing.
constexpr int kLookEveryMs = 50;
// A test that answers a box by its own means gets this long before the box counts as unexpected.
constexpr int kGraceMs = 1000;

}  // namespace

// The result reads like ClassName "title": "text" [OK] [Cancel]. A message box supplies its own
// text; any other window joins its non-empty labels with " | ". Only visible buttons are listed.
QString DescribeModal(const QWidget& modal) {
    QString text;
    if (const auto* box = qobject_cast<const QMessageBox*>(&modal)) {
        text = box->text();
    } else {
        QStringList labels;
        for (const QLabel* label : modal.findChildren<QLabel*>())
            if (!label->text().isEmpty()) labels << label->text();
        text = labels.join(QStringLiteral(" | "));
    }
    QString buttons;
    for (const QAbstractButton* button : modal.findChildren<QAbstractButton*>())
        if (button->isVisible()) buttons += QStringLiteral(" [%1]").arg(button->text());
    return QStringLiteral("%1 \"%2\": \"%3\"%4")
        .arg(QString::fromLatin1(modal.metaObject()->className()), modal.windowTitle(), text, buttons);
}

void FailAndClose(QWidget& modal, const QString& why) {
    ADD_FAILURE() << why.toStdString() << ": " << DescribeModal(modal).toStdString();
    // Rejecting a dialog ends its exec loop the way a cancel does, so the code that opened it goes
    // on; any other window is only closed.
    if (auto* dialog = qobject_cast<QDialog*>(&modal)) {
        dialog->reject();
    } else {
        modal.close();
    }
}

void WatchForModalWindows(ModalHandler handler) {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [handler = std::move(handler)] {
        // These statics are shared by every look. The QPointer turns null when the window it holds
        // is destroyed, so a later window at the same address still counts as new and gets a fresh
        // grace period.
        static QPointer<QWidget> seen;
        static QElapsedTimer sinceSeen;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        // A handler that accepts the window skips the grace timing on that look, and it is asked
        // again on every later look.
        if (handler && handler(*modal)) return;
        if (seen != modal) {
            seen = modal;
            sinceSeen.start();
        }
        if (sinceSeen.elapsed() < kGraceMs) return;
        // Cleared so that the next window that comes up, even this one again, is timed from its
        // own first look.
        seen = nullptr;
        FailAndClose(*modal, QStringLiteral("an unexpected modal window came up"));
    });
    timer->start(kLookEveryMs);
}

}  // namespace testsupport
