// The window paths that drive Qt's text and widget code hardest, run under valgrind's memcheck (see
// CMakeLists.txt): the sanitizers see no read or write that happens inside Qt, memcheck does. Each
// path also checks what the user sees, so the program is an ordinary test without valgrind.
#include "app/dialogs/insertdialog.h"
#include "app/dialogs/movetodialog.h"
#include "app/dialogs/pictureexportpage.h"
#include "app/mainwindow/commandids.h"
#include "app/mainwindow/functionrow.h"
#include "app/mainwindow/functionrowlist.h"
#include "platform/commandbars/backstageview.h"
#include "platform/commandbars/commandcontrol.h"
#include "platform/commandbars/contextmenu.h"
#include "platform/commandbars/quickaccessbar.h"
#include "platform/commandbars/scrollcode.h"
#include "platform/commandbars/statusbar.h"
#include "platform/commandbars/statuspane.h"
#include "platform/mathedit/mathedit.h"
#include "platform/richtext/richtextbox.h"
#include "tests/app/mainwindow/projectsinturn.h"
#include "tests/app/mainwindow/window_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <utility>

namespace {

namespace cmd = mainwindow::cmd;

class WindowPathsMemcheck : public ShownWindowTest {
  protected:
    void SetUp() override {
        ShownWindowTest::SetUp();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    mainwindow::FunctionRowList& List() { return *Rows(*w); }
    mainwindow::FunctionRow& Row(int i) { return *List().row(i); }
    static void Settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void OpenWithButton(const QString& path) {
        prompt.fileNames.push_back(path);
        QTest::mouseClick(Bars(*w)->quickAccessBar()->findControl(cmd::Open)->view(), Qt::LeftButton);
        Settle();
    }
    // The row's options button, then a command of its menu.
    void Choose(int row, int id) {
        QTest::mouseClick(Row(row).moreButton(), Qt::LeftButton);
        platform::ContextMenu& menu = *Bars(*w)->contextMenu(0);
        ASSERT_TRUE(menu.menu()->isVisible());
        Settle();
        menu.menu()->hide();
        menu.findControl(id)->click();
        Settle();
    }
};

// Fifty opens in a row, notes of every kind replaced by the next project's.
TEST_F(WindowPathsMemcheck, OpeningProjectsWithNotesOneAfterAnother) {
    const projectsinturn::Folder folder;
    ASSERT_TRUE(folder.ok());
    for (int open = 0; open < 50; ++open) {
        const projectsinturn::Project& project =
            folder.projects()[static_cast<size_t>(open) % folder.projects().size()];
        OpenWithButton(folder.path(project));
        ASSERT_TRUE(prompt.messages.empty()) << project.name.toStdString();
        ASSERT_EQ(List().count(), static_cast<int>(project.rows.size())) << project.name.toStdString();
    }
}

// Rows added (with a chain of powers, absolute bars and raised digits among their formulas), given
// notes that are written in and resized, moved and removed; the insert and the move dialogs opened
// on them and closed.
TEST_F(WindowPathsMemcheck, RowsNotesAndTheirDialogs) {
    const QString formulas[] = {QStringLiteral("y=e^x^2"), QStringLiteral("y=||x|-1|^2"),
                                QStringLiteral("y=2x\u00B2+x\u207B\u00B9"), QStringLiteral("x^3+1")};
    for (int i = 0; i < 4; ++i) {
        Named<QPushButton>(*w, "cmdAddFunction")->click();
        Settle();
        QTest::mouseClick(Row(i + 1).editor(), Qt::LeftButton);
        QPointer<dialogs::InsertDialog> dialog = OpenInsertDialog(*w);
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        dialog->standardBox()->setText(formulas[i]);
        dialog->insertButton()->click();
        Settle();
        w->activateWindow();  // as the window manager gives the window back the keyboard
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    ASSERT_EQ(List().count(), 5);
    EXPECT_EQ(Row(4).editor()->text(), QStringLiteral("x^3+1"));

    for (const int row : {1, 3}) {
        Choose(row, cmd::RowNote);
        ASSERT_EQ(QApplication::focusWidget(), Row(row).note());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Note of row %1").arg(row + 1));
        for (int line = 0; line < 8; ++line)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::mouseClick(Row(row).note()->viewport(), Qt::RightButton);
        platform::ContextMenu& noteMenu = *Bars(*w)->contextMenu(1);
        Settle();
        noteMenu.menu()->hide();
        noteMenu.findControl(cmd::NoteSizeLast)->click();
        Settle();
    }
    Choose(1, cmd::RowMoveDown);
    Choose(2, cmd::RowMoveUp);
    EXPECT_TRUE(Row(1).note()->toPlainText().startsWith(QStringLiteral("Note of row 2")));

    Choose(3, cmd::RowMoveTo);
    QPointer<dialogs::MoveToDialog> move = w->findChild<dialogs::MoveToDialog*>();
    ASSERT_TRUE(move);
    QTest::keyClick(move, Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(move && move->isVisible());
    QTest::mouseClick(Row(4).editor(), Qt::LeftButton);
    QPointer<dialogs::InsertDialog> dialog = OpenInsertDialog(*w);
    ASSERT_TRUE(dialog);
    dialog->cancelButton()->click();
    Settle();

    Choose(1, cmd::RowNote);  // the note goes, the formula is back
    EXPECT_TRUE(Row(1).note()->isHidden());
    for (const int row : {3, 0, 2, 1, 0})
        Choose(row, cmd::RowRemove);
    EXPECT_EQ(List().count(), 1);
}

// A row typed with a name nothing computes gets its mark above the formula; the mark goes when the
// formula reads, comes back, and goes with the row.
TEST_F(WindowPathsMemcheck, ARowNotDrawnShowsItsMarkAndLosesIt) {
    Named<QPushButton>(*w, "cmdAddFunction")->click();
    Settle();
    QTest::mouseClick(Row(1).editor(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), Row(1).editor());
    for (const auto& [formula, mark] :
         {std::pair{"y=floor(x)", true}, {"y=cosech(x)", false}, {"y=k*x", true}}) {
        const bool marked = mark;
        // to the editor itself: under valgrind the window may lose the keyboard while it redraws
        QTest::keyClick(Row(1).editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Row(1).editor(), QString::fromLatin1(formula));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Row(1).problem().isEmpty() != marked; }, 10000)) << formula;
    }
    Choose(1, cmd::RowRemove);
    EXPECT_EQ(List().count(), 1);
    EXPECT_TRUE(Row(0).problem().isEmpty());
}

// The picture page shown, its size typed and applied with the keypad's Enter, shown again after
// another page, and on the 3D tab; the status bar's sliders stepped.
TEST_F(WindowPathsMemcheck, ThePicturePageAndTheStatusBarSliders) {
    Row(0).writeFormula(QStringLiteral("y=sin(x)"));
    platform::BackstageView& backstage = *Bars(*w)->backstage();
    dialogs::PictureExportPage& page = *PicturePage(*w);
    backstage.open();
    backstage.showTab(cmd::TabSavePicture);
    Settle();
    page.widthBox()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("300"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(page.preview()->width(), 300);
    backstage.showTab(cmd::TabInfo);
    backstage.showTab(cmd::TabSavePicture);
    Settle();
    EXPECT_EQ(page.preview()->width(), 300);
    Tabs(*w)->setCurrentIndex(3);
    backstage.showTab(cmd::TabInfo);
    backstage.showTab(cmd::TabSavePicture);
    Settle();
    EXPECT_FALSE(page.surfacePreview()->isHidden());
    backstage.close();
    Tabs(*w)->setCurrentIndex(0);
    Settle();

    platform::StatusBar& status = *Bars(*w)->statusBar();
    for (const int pane : {cmd::PaneThicknessSlider, cmd::PaneQualitySlider})
        Bars(*w)->notifySliderPane(*status.pane(pane), platform::ScrollCode::PageRight, 0);
    EXPECT_EQ(MainPlot(*w)->PlotThickness(), 4);
}

}  // namespace
