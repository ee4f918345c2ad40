/*
 * These tests drive the main window's dialogs and its picture page through the window's own show
 * calls, clicks, key presses and focus events. They then check the plot, the function rows and the
 * document's modified flag. Each test opens a shown window over the fixture's ProgramState, finds
 * the dialog as a child of the window, and fills or presses its controls. Settle runs before any
 * check that a dialog is gone. ScriptedPrompt records every message box and supplies file names,
 * so most tests end by checking that nothing was shown. QPointer watches each dialog, so one that
 * was deleted after closing reads as null.
 */
#include "app/core/programstate.h"
#include "app/dialogs/fullscreenwindow.h"
#include "app/dialogs/insertdialog.h"
#include "app/dialogs/movetodialog.h"
#include "app/dialogs/pictureexportpage.h"
#include "app/dialogs/pointlisteditor.h"
#include "app/dialogs/rangedialog.h"
#include "app/dialogs/tabulationdialog.h"
#include "app/mainwindow/commandids.h"
#include "app/mainwindow/functionrow.h"
#include "app/mainwindow/functionrowlist.h"
#include "app/mainwindow/mainwindow.h"
#include "platform/commandbars/backstageview.h"
#include "platform/commandbars/commandbars.h"
#include "platform/mathedit/mathedit.h"
#include "plot/plot.h"
#include "tests/app/core/settings_fixture.h"
#include "tests/app/mainwindow/window_fixture.h"
#include "tests/support/scripted_prompt.h"

#include <QApplication>
#include <QComboBox>
#include <QGraphicsView>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using dialogs::RangeDialog;
using mainwindow::MainWindow;

namespace {

// Fixture shared by every test in this file; the window reads and writes the same state member
// that the checks read.
class MainWindowDialogsTest : public TempSettings {
  protected:
    // Each call builds a new window over the same state, so a test that loops gets a fresh window
    // per pass while the document state carries over.
    std::unique_ptr<MainWindow> Open() { return OpenShownWindow(state); }
    // Pending events run first, then deferred deletions are delivered explicitly, so a dialog that
    // scheduled its own deletion is destroyed before the QPointer checks.
    static void Settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    core::ProgramState state;
    ScriptedPrompt prompt;
    // Folder for saved pictures; it is removed with the fixture.
    QTemporaryDir dir;
};

TEST_F(MainWindowDialogsTest, ThePlotRangeDialogEditsTheGraphsRangeAndRedrawsIt) {
    auto w = Open();
    MainPlot(*w)->SetRange(-5, 5, -3, 3);
    // The dialog fills its boxes from the plot's current range, so the first box reads -5 as set
    // just above.
    w->ShowRangeDialog(dialogs::RangeDialogMode::PlotRange, w->mapToGlobal(QPoint(40, 60)));
    QPointer<RangeDialog> dialog = w->findChild<RangeDialog*>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->box(RangeDialog::XMin)->text(), "-5");
    dialog->box(RangeDialog::XMin)->setText("0");
    // The box takes an expression: "2*pi" is evaluated to about 6.2832, which the check below
    // compares with the double.
    dialog->box(RangeDialog::XMax)->setText("2*pi");
    dialog->okButton()->click();
    Settle();
    // OK closes the dialog and, after Settle, deletes it, so the watching pointer is null.
    EXPECT_FALSE(dialog);
    EXPECT_EQ(MainPlot(*w)->xMin(), 0);
    EXPECT_DOUBLE_EQ(MainPlot(*w)->xMax(), 2 * 3.14159265358979);
    // Editing the plot range leaves the default range as it was.
    EXPECT_EQ(MainPlot(*w)->xMin_Default(), -10);
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(MainWindowDialogsTest, TheDefaultRangeDialogChangesWhatTheResetRestores) {
    auto w = Open();
    // In DefaultRange mode the same dialog edits the values that a reset restores, not the range
    // now drawn.
    w->ShowRangeDialog(dialogs::RangeDialogMode::DefaultRange, QPoint(0, 0));
    QPointer<RangeDialog> dialog = w->findChild<RangeDialog*>();
    ASSERT_TRUE(dialog);
    dialog->box(RangeDialog::YMax)->setText("20");
    dialog->okButton()->click();
    Settle();
    EXPECT_EQ(MainPlot(*w)->yMax_Default(), 20);
    // The drawn maximum stays at 10 until a reset applies the new default of 20.
    EXPECT_EQ(MainPlot(*w)->yMax(), 10);
}

TEST_F(MainWindowDialogsTest, TheMoveDialogExchangesRowsAndMarksTheProjectModified) {
    auto w = Open();
    w->AddFunction(false);
    w->AddFunction(false);
    const QStringList formulas{"y=1", "y=2", "y=3"};
    for (int i = 0; i < 3; ++i)
        Rows(*w)->row(i)->writeFormula(formulas[i]);
    // The flag is cleared after the rows are written, so the check at the end sees only what the
    // move did.
    state.document.SetFileModified(false);
    // Row index 1 holds "y=2"; typing 3 into the box makes it trade places with row index 2, so
    // "y=3" and "y=2" end up exchanged.
    w->ShowMoveTo(1);
    QPointer<dialogs::MoveToDialog> dialog = w->findChild<dialogs::MoveToDialog*>();
    ASSERT_TRUE(dialog);
    dialog->positionBox()->setText("3");
    dialog->okButton()->click();
    Settle();
    EXPECT_FALSE(dialog);
    EXPECT_EQ(Rows(*w)->row(1)->editor()->text(), "y=3");
    EXPECT_EQ(Rows(*w)->row(2)->editor()->text(), "y=2");
    EXPECT_TRUE(state.document.FileModified());
}

TEST_F(MainWindowDialogsTest, FullScreenIsOneWindowAtATimeAndReplaysTheRows) {
    auto w = Open();
    Rows(*w)->row(0)->writeFormula("y=x");
    w->ShowFullScreen();
    QPointer<dialogs::FullScreenWindow> first = w->findChild<dialogs::FullScreenWindow*>();
    ASSERT_TRUE(first);
    // A second call while a full-screen window is open reuses it rather than adding another.
    w->ShowFullScreen();
    EXPECT_EQ(w->findChildren<dialogs::FullScreenWindow*>().size(), 1);
    // Rows are replayed into the full-screen plot through the event loop; equations are numbered
    // from 1, so row 0 is Equation(1).
    QCoreApplication::processEvents();
    EXPECT_EQ(first->plot()->Storage().Equation(1).EqText, "y=x");
    first->closeButton()->click();
    // The close button only starts the closing; a call made now opens a new window, and the old
    // one is deleted during Settle.
    w->ShowFullScreen();  // a fresh window once the first is closing
    Settle();
    EXPECT_FALSE(first);
    EXPECT_EQ(w->findChildren<dialogs::FullScreenWindow*>().size(), 1);
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(MainWindowDialogsTest, ThePicturePageReplaysTheRowsEachTimeItIsShown) {
    auto w = Open();
    Rows(*w)->row(0)->writeFormula("y=2*x");
    platform::BackstageView& backstage = *Bars(*w)->backstage();
    dialogs::PictureExportPage* page = PicturePage(*w);
    ASSERT_NE(page, nullptr);
    // The picture page is the backstage page registered under the save-picture tab.
    EXPECT_EQ(backstage.page(mainwindow::cmd::TabSavePicture), page);
    backstage.open();
    backstage.showTab(mainwindow::cmd::TabSavePicture);
    // Showing the tab replays the rows into the preview once the event loop runs.
    QCoreApplication::processEvents();
    EXPECT_EQ(page->preview()->Storage().Equation(1).EqText, "y=2*x");
    // The preview is the graph's size; the page scrolls where it is larger than the room.
    EXPECT_EQ(page->preview()->size(), MainPlot(*w)->size());
    EXPECT_EQ(page->preview()->Quality(), 100);

    // The row changes while the page is hidden; moving to another tab and back replays it, so the
    // preview shows "y=3".
    Rows(*w)->row(0)->writeFormula("y=3");
    backstage.showTab(mainwindow::cmd::TabInfo);
    backstage.showTab(mainwindow::cmd::TabSavePicture);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->preview()->Storage().Equation(1).EqText, "y=3");
    backstage.close();
    EXPECT_TRUE(prompt.messages.empty());
}

// In a window of either size the page shows the preview whole beside its controls, scaled down
// where it has to be; the picture keeps the graph's size, and later the size the user typed.
TEST_F(MainWindowDialogsTest, ThePicturePageFitsTheWindowAndKeepsTheSizeTyped) {
    // Two window sizes, each with its own window; the size goes into every failure message so a
    // failing pass can be told apart.
    for (const QSize size : {QSize(1280, 800), QSize(1600, 1000)}) {
        auto w = Open();
        w->resize(size);
        QCoreApplication::processEvents();
        platform::BackstageView& backstage = *Bars(*w)->backstage();
        dialogs::PictureExportPage* page = PicturePage(*w);
        backstage.open();
        backstage.showTab(mainwindow::cmd::TabSavePicture);
        QCoreApplication::processEvents();
        const QSize graph = MainPlot(*w)->size();
        EXPECT_EQ(page->preview()->size(), graph) << size.width();
        auto* scroll = page->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << size.width();
        // The preview group's rectangle in the scroll viewport's coordinates; containing it means
        // the whole preview is visible without scrolling.
        const QRect shown(page->previewGroup()->mapTo(scroll->viewport(), QPoint(0, 0)),
                          page->previewGroup()->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(shown)) << size.width();

        page->widthBox()->setFocus();
        page->widthBox()->selectAll();
        // Keys go to whatever widget holds the focus, as typing would, and Return commits the
        // width.
        QTest::keyClicks(QApplication::focusWidget(), "300");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // A picture that fits is shown at its own size, never larger.
        EXPECT_LE(page->previewView()->width(), 300) << size.width();
        EXPECT_LE(page->previewView()->height(), graph.height()) << size.width();
        // Leaving the tab and coming back must not reset the typed width.
        backstage.showTab(mainwindow::cmd::TabInfo);
        backstage.showTab(mainwindow::cmd::TabSavePicture);
        QCoreApplication::processEvents();
        EXPECT_EQ(page->widthBox()->text(), "300");
        EXPECT_EQ(page->widthUnit()->currentText(), "pixle");
        const QString file = dir.filePath(QString::number(size.width()) + ".png");
        // The scripted prompt answers the save dialog with this path.
        prompt.fileNames = {file};
        page->SavePicture(ImageFormat::PNG);
        // Only the width was typed, so the written image is 300 wide and keeps the graph's height.
        EXPECT_EQ(QImage(file).size(), QSize(300, graph.height())) << size.width();
        backstage.close();
    }
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(MainWindowDialogsTest, TheTabulationFillsTheOneEditorWhoseOkReplacesTheFormulaByTheList) {
    auto w = Open();
    w->AddFunction(false);
    Rows(*w)->row(1)->writeFormula("y=2x");
    state.document.SetFileModified(false);
    // Row index 1 is shown to the user as row 2, hence the title below.
    w->ShowTabulation(1, w->mapToGlobal(QPoint(10, 10)));
    QPointer<dialogs::TabulationDialog> tabulation = w->findChild<dialogs::TabulationDialog*>();
    ASSERT_TRUE(tabulation);
    EXPECT_EQ(tabulation->windowTitle(), "Point Evaluator - Row 2");  // as the list numbers it
    tabulation->fromBox()->setText("0");
    tabulation->toBox()->setText("2");
    tabulation->stepBox()->setText("1");
    // Evaluating closes the tabulation and hands its points to a point-list editor.
    tabulation->evaluateButton()->click();
    Settle();
    EXPECT_FALSE(tabulation);

    QPointer<dialogs::PointListEditor> editor = w->findChild<dialogs::PointListEditor*>();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->windowTitle(), "Add Point(s) - Row 2");
    // The row menu's points command meets the open editor: it reloads for the other row.
    Rows(*w)->row(0)->writeFormula("[x,y;5,6]");
    // The editor already open is reused and loads row 0's list, so its first cell reads 5.
    w->ShowPointList(0, QPoint(0, 0));
    EXPECT_EQ(w->findChildren<dialogs::PointListEditor*>().size(), 1);
    EXPECT_EQ(editor->firstCell(0)->text(), "5");
    w->ShowTabulation(1, QPoint(0, 0));
    w->findChild<dialogs::TabulationDialog*>()->stepBox()->setText("4");
    // A new tabulation for row 1 refills the same editor with three points.
    w->findChild<dialogs::TabulationDialog*>()->evaluateButton()->click();
    ASSERT_EQ(editor->pointRows(), 3);
    // OK replaces row 1's "y=2x" with the point list and marks the document changed.
    editor->okButton()->click();
    Settle();
    EXPECT_FALSE(editor);
    EXPECT_EQ(Rows(*w)->row(1)->editor()->text(), "[x,y;-4,-8;0,0;4,8]");
    EXPECT_TRUE(state.document.FileModified());
}

}  // namespace

namespace {

TEST_F(MainWindowDialogsTest, EnteringARowOpensTheInsertDialogWhoseInsertWritesTheRowAndAddingARowClosesIt) {
    auto w = Open();
    Rows(*w)->row(0)->writeFormula("y=x");
    // A mouse-reason focus-in on the row editor is what opens the insert dialog; the same event is
    // sent again below.
    QFocusEvent entered(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(Rows(*w)->row(0)->editor(), &entered);
    QPointer<dialogs::InsertDialog> dialog = OpenInsertDialog(*w);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->linearBox()->text(), "y=x");
    // The dialog's linear box showed the row's text; the standard box is edited, and Insert writes
    // its content back to the row.
    dialog->standardBox()->setText("y=x^2");
    dialog->insertButton()->click();
    Settle();
    EXPECT_FALSE(dialog);
    EXPECT_EQ(Rows(*w)->row(0)->editor()->text(), "y=x^2");
    // After inserting, the focus moves to the add-function button.
    EXPECT_EQ(w->focusWidget(), Named<QPushButton>(*w, "cmdAddFunction"));

    QCoreApplication::sendEvent(Rows(*w)->row(0)->editor(), &entered);
    dialog = OpenInsertDialog(*w);
    ASSERT_TRUE(dialog);
    // Adding a row while the dialog is open starts its closing without writing anything, so the
    // row keeps "y=x^2".
    Named<QPushButton>(*w, "cmdAddFunction")->click();
    EXPECT_TRUE(dialog->closing());
    Settle();
    EXPECT_EQ(Rows(*w)->row(0)->editor()->text(), "y=x^2");
}

}  // namespace

namespace {

TEST_F(MainWindowDialogsTest, EveryClickIntoAFormulaOpensTheInsertDialogOnceEvenWhereTheFocusAlreadyIs) {
    auto w = Open();
    w->AddFunction(false);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    platform::MathEdit* first = Rows(*w)->row(0)->editor();
    platform::MathEdit* second = Rows(*w)->row(1)->editor();
    // Focus placed by the program, not by a click, must open no dialog, as the assertion below
    // checks.
    first->setFocus(Qt::OtherFocusReason);  // as at start-up: the program put it there
    ASSERT_TRUE(first->hasFocus());
    ASSERT_FALSE(OpenInsertDialog(*w));

    // Each field twice: entering it, then clicking it again where the focus already is.
    for (platform::MathEdit* field : {first, first, second, second}) {
        SCOPED_TRACE(field == first ? "first row" : "second row");
        // A click near the left edge, halfway down, either enters the field or lands on the field
        // that already has the focus.
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
        ASSERT_TRUE(OpenInsertDialog(*w));
        // A second opening would have closed the first, which lingers until the loop runs again.
        EXPECT_EQ(w->findChildren<dialogs::InsertDialog*>().size(), 1);
        // The dialog targets the clicked row: index 0 for the first field, 1 for the second.
        EXPECT_EQ(w->inputFocus().ActiveInputIndex, field == first ? 0 : 1);
        OpenInsertDialog(*w)->Close();
        Settle();
        // The focus coming back to the field with the window from the closed dialog opens nothing,
        // and leaves the next click on the same field in a field that has the focus.
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        // Focus that returns with the window is given an ActiveWindowFocusReason, and that reason
        // opens nothing.
        field->setFocus(Qt::ActiveWindowFocusReason);
        ASSERT_TRUE(field->hasFocus());
        EXPECT_FALSE(OpenInsertDialog(*w));
    }
}

}  // namespace
