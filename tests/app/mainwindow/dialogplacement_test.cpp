// The row's dialogs as a user opens them on the first, a middle and the last rows of a full list:
// each comes up visible, active and wholly on the screen, and the insert dialog leaves the row it
// edits in view.
#include "app/core/programstate.h"
#include "app/dialogs/growth.h"
#include "app/dialogs/insertdialog.h"
#include "app/dialogs/movetodialog.h"
#include "app/dialogs/pointlisteditor.h"
#include "app/dialogs/tabulationdialog.h"
#include "app/mainwindow/functionrow.h"
#include "app/mainwindow/functionrowlist.h"
#include "app/mainwindow/mainwindow.h"
#include "platform/commandbars/commandbars.h"
#include "platform/commandbars/commandcontrol.h"
#include "platform/commandbars/contextmenu.h"
#include "platform/mathedit/mathedit.h"
#include "window_fixture.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using mainwindow::FunctionRow;

namespace {

constexpr int kRows = 12;
constexpr int kFrameRoom = 40;

class DialogPlacementTest : public ShownWindowTest {
  protected:
    void SetUp() override {
        ShownWindowTest::SetUp();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        while (Rows(*w)->count() < kRows)
            w->AddFunction(false);
        for (int i = 0; i < kRows; ++i)
            Row(i).writeFormula(i % 2 == 0 ? QStringLiteral("y=x+%1").arg(i) : QString());
    }
    FunctionRow& Row(int i) { return *Rows(*w)->row(i); }
    QRect Screen() const { return w->screen()->availableGeometry(); }
    // Scrolls the list so that the row shows, as the user does before using it.
    void Reveal(int row) {
        QScrollBar* bar = Rows(*w)->scrollBar();
        bar->setValue(row == 0 ? 0 : bar->maximum());
        QCoreApplication::processEvents();
    }
    void Choose(int row, int id) {
        Reveal(row);
        QTest::mouseClick(Row(row).moreButton(), Qt::LeftButton);
        platform::ContextMenu& menu = *Bars(*w)->contextMenu(0);
        menu.menu()->hide();
        menu.findControl(id)->click();
    }
    // Shown, active, grown to its full size and wholly on the screen.
    void ExpectOnScreen(QWidget* dialog, int row) {
        ASSERT_TRUE(dialog) << "row " << row + 1;
        EXPECT_TRUE(dialog->isVisible()) << "row " << row + 1;
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog)) << "row " << row + 1;
        if (auto* growth = dialog->findChild<dialogs::GrowAnimation*>()) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !growth->running(); }, 5000));
        }
        EXPECT_TRUE(Screen().contains(dialog->frameGeometry()))
            << "row " << row + 1 << ": " << dialog->frameGeometry().y() << "+"
            << dialog->frameGeometry().height();
    }
    static void Settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

TEST_F(DialogPlacementTest, TheInsertDialogStaysOnTheScreenBesideTheRowItEdits) {
    for (const int row : {0, 7, 11}) {
        Reveal(row);
        platform::MathEdit* editor = Row(row).editor();
        QTest::mouseClick(editor, Qt::LeftButton);
        QPointer<dialogs::InsertDialog> dialog = OpenInsertDialog(*w);
        ExpectOnScreen(dialog, row);
        const QRect field(editor->mapToGlobal(QPoint(0, 0)), editor->size());
        // Room for the dialog with the frame a window manager would add to it.
        const int tall = dialog->frameGeometry().height() + kFrameRoom;
        if (field.top() - Screen().top() >= tall || Screen().bottom() - field.bottom() >= tall) {
            EXPECT_FALSE(dialog->frameGeometry().intersects(field)) << "row " << row + 1;
        }
        dialog->cancelButton()->click();
        Settle();
    }
}

TEST_F(DialogPlacementTest, PointsAndMoveDialogsOfEveryRowComeUpActiveOnTheScreen) {
    for (const int row : {0, 7, 11}) {
        // An even row holds a formula (the tabulation), an odd one is empty (the point editor).
        Choose(row, 1174);
        QWidget* points = row % 2 == 0 ? static_cast<QWidget*>(w->findChild<dialogs::TabulationDialog*>())
                                       : w->findChild<dialogs::PointListEditor*>();
        ExpectOnScreen(points, row);
        if (points) points->close();
        Settle();

        Choose(row, 1134);
        QPointer<dialogs::MoveToDialog> move = w->findChild<dialogs::MoveToDialog*>();
        ExpectOnScreen(move, row);
        if (move) move->close();
        Settle();
    }
}
