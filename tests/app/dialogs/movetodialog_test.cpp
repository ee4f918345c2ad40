#include "app/dialogs/movetodialog.h"

#include "app/core/documentstate.h"
#include "app/dialogs/movetarget.h"
#include "app/dialogs/popupcloser.h"
#include "app/dialogs/rowmover.h"
#include "tests/app/dialogs/nestedboxprompt.h"
#include "tests/app/dialogs/popupwindow.h"
#include "tests/support/enterpresses.h"
#include "tests/support/scripted_prompt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>

#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <tuple>

#include <gtest/gtest.h>

namespace {

using dialogs::DecideMove;
using dialogs::MoveDecision;

TEST(DecideMove, ReadsTheLeadingNumberRoundsHalvesToEvenAndChecksTheBounds) {
    struct Case {
        const char* typed;
        int row;
        int rows;
        MoveDecision expected;
    };
    const Case cases[] = {
        {"1", 1, 3, {MoveDecision::Move, 0}},
        {"2", 1, 3, {MoveDecision::Invalid}},  // onto itself
        {"3", 1, 3, {MoveDecision::Move, 2}},
        {"4", 1, 3, {MoveDecision::Invalid}},
        {"0", 1, 3, {MoveDecision::Invalid}},
        {"-1", 1, 3, {MoveDecision::Invalid}},
        {"2.5", 0, 3, {MoveDecision::Move, 1}},  // halves to the even integer
        {"3.5", 0, 5, {MoveDecision::Move, 3}},
        {"0.5", 1, 3, {MoveDecision::Invalid}},
        {"1.5", 0, 3, {MoveDecision::Move, 1}},
        {"2abc", 0, 3, {MoveDecision::Move, 1}},
        {" 3", 0, 3, {MoveDecision::Move, 2}},
        {"abc", 0, 3, {MoveDecision::Invalid}},
        {"", 0, 3, {MoveDecision::Invalid}},
        {"40000", 0, 3, {MoveDecision::Invalid}},  // past any 16-bit position
        {"1e9", 0, 3, {MoveDecision::Invalid}},
        {"1e400", 0, 3, {MoveDecision::Invalid}},
        {"110", 0, 110, {MoveDecision::Move, 109}},
        {"1", 7, 3, {MoveDecision::NoSuchRow}},  // the row went while the dialog was open
        {"1", -1, 3, {MoveDecision::NoSuchRow}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecideMove(c.typed, c.row, c.rows), c.expected) << '"' << c.typed << "\" row " << c.row;
    }
}

class RecordingRows : public dialogs::RowMover {
  public:
    int count = 3;
    QStringList moves;
    int RowCount() const override { return count; }
    void MoveFunctionTo(int from, int to) override { moves << QStringLiteral("%1>%2").arg(from).arg(to); }
};

struct MoveToDialogTest : testing::Test {
    ScriptedPrompt prompt;
    RecordingRows rows;
    core::DocumentState document;

    QPointer<dialogs::MoveToDialog> Open(int row) { return new dialogs::MoveToDialog(row, rows, document); }
    static void Ok(dialogs::MoveToDialog& dialog, const QString& typed) {
        dialog.positionBox()->setText(typed);
        dialog.okButton()->click();
    }
    static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(MoveToDialogTest, NamesTheRowCountAndAValidPositionMovesMarksModifiedAndCloses) {
    QPointer<dialogs::MoveToDialog> dialog = Open(1);
    EXPECT_EQ(dialog->label()->text(), "Move Function To (1-3):");
    EXPECT_EQ(dialog->windowTitle(), "Move Function To...");
    EXPECT_TRUE(IsPlainToolWindow(*dialog));
    EXPECT_EQ(dialog->positionBox()->text(), "1");
    Ok(*dialog, "3");
    EXPECT_EQ(rows.moves, QStringList{"1>2"});
    EXPECT_TRUE(document.FileModified());
    EXPECT_TRUE(prompt.messages.empty());
    Settle();
    EXPECT_FALSE(dialog);
}

// Enter in the box answers as OK does, once: one warning for a refused position, one move.
// Closed while its own box is up (as a window system that took the box for another window would
// close it), the dialog goes once the box has gone, and nothing is moved.
TEST_F(MoveToDialogTest, ClosedWhileItsBoxIsUpItGoesOnceTheBoxHasGone) {
    NestedBoxPrompt boxes;
    QPointer<dialogs::MoveToDialog> dialog = Open(1);
    dialog->show();
    boxes.whileUp = [&] { dialog->closer().Close(); };
    Ok(*dialog, "abc");
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].title, "Invalid Move to [Msg-0005]");
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isHidden());
    Settle();
    EXPECT_FALSE(dialog);
    EXPECT_TRUE(rows.moves.isEmpty());
}

TEST_F(MoveToDialogTest, EnterInTheBoxIsOkOnce) {
    QPointer<dialogs::MoveToDialog> dialog = Open(1);
    dialog->show();
    QApplication::setActiveWindow(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    dialog->positionBox()->setFocus();
    // Return and the keypad's Enter answer; Shift+Enter does not.
    for (const auto& [typed, messages, key] :
         {std::tuple{"2", 1u, Qt::Key_Return}, std::tuple{"3", 1u, Qt::Key_Enter}}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        const std::size_t before = prompt.messages.size();
        enterpresses::PressShiftedEnters(QApplication::focusWidget());
        EXPECT_EQ(prompt.messages.size(), before) << typed;
        EXPECT_TRUE(rows.moves.isEmpty());
        if (key == Qt::Key_Enter) {
            enterpresses::PressKeypadEnter(QApplication::focusWidget());
        } else {
            QTest::keyClick(QApplication::focusWidget(), key);
        }
        EXPECT_EQ(prompt.messages.size(), messages) << typed;
    }
    EXPECT_EQ(rows.moves, QStringList{"1>2"});
    Settle();
    EXPECT_FALSE(dialog);
}

TEST_F(MoveToDialogTest, AnInvalidPositionWarnsAndStaysOpenWithTheTextAndTheFlagUnchanged) {
    QPointer<dialogs::MoveToDialog> dialog = Open(1);
    for (const char* typed : {"2", "4", "0", "40000", "1e9", "x"}) {
        Ok(*dialog, typed);
        ASSERT_FALSE(prompt.messages.empty()) << typed;
        EXPECT_EQ(prompt.messages.back().title, "Invalid Move to [Msg-0005]");
        EXPECT_EQ(prompt.messages.back().text, "Invalid Function Number.");
        EXPECT_EQ(prompt.messages.back().icon, platform::PromptIcon::Warning);
        EXPECT_EQ(dialog->positionBox()->text(), typed);
        EXPECT_FALSE(dialog->closer().closing());
    }
    EXPECT_EQ(prompt.messages.size(), 6u);
    EXPECT_TRUE(rows.moves.isEmpty());
    EXPECT_FALSE(document.FileModified());
    delete dialog;
}

TEST_F(MoveToDialogTest, ARowThatIsGoneOrCancelClosesWithoutMoving) {
    QPointer<dialogs::MoveToDialog> gone = Open(5);
    Ok(*gone, "1");
    QPointer<dialogs::MoveToDialog> cancelled = Open(0);
    cancelled->positionBox()->setText("2");
    cancelled->cancelButton()->click();
    Settle();
    EXPECT_FALSE(gone);
    EXPECT_FALSE(cancelled);
    EXPECT_TRUE(rows.moves.isEmpty());
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_FALSE(document.FileModified());
}

// A real message box over the dialog, answered with Enter. When it goes, the window manager may hand
// the activation to the main window rather than to the dialog (some skip tool windows); that is not
// the user leaving, so the dialog stays with its text and takes the activation back. Only the user
// activating another window afterwards closes it.
TEST(MoveToDialogBox, StaysOpenWithItsTextThroughItsOwnMessageBox) {
    RecordingRows rows;
    core::DocumentState document;
    QWidget main;
    main.show();
    QPointer<dialogs::MoveToDialog> dialog = new dialogs::MoveToDialog(1, rows, document, &main);
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    dialog->positionBox()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "9");

    QString boxText;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || QApplication::activeWindow() != box) return;
        answer.stop();
        boxText = box->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    answer.start(10);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(boxText, "Invalid Function Number.");
    // The box is gone; the window manager chooses the main window as the next active one.
    main.activateWindow();

    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->closer().closing());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->positionBox()->text(), "9");

    // The user leaves for the main window: now the dialog goes, having moved nothing.
    main.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog; }));
    EXPECT_TRUE(rows.moves.isEmpty());
}

}  // namespace
