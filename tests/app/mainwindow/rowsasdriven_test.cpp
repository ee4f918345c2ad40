// Rows, notes and the inputs beside them as a user drives them: the keyboard goes where the user
// expects, and the graph follows every change of what it shows.
#include "app/core/programstate.h"
#include "app/mainwindow/functionrow.h"
#include "app/mainwindow/functionrowlist.h"
#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/rowlayout.h"
#include "platform/colorpicker/colorpicker.h"
#include "platform/commandbars/commandbars.h"
#include "platform/commandbars/commandcontrol.h"
#include "platform/commandbars/contextmenu.h"
#include "platform/mathedit/mathedit.h"
#include "platform/richtext/richtextbox.h"
#include "platform/twips.h"
#include "plot/plot.h"
#include "window_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QtMath>

#include <functional>

using mainwindow::FunctionRow;

namespace {

class RowsAsDrivenTest : public ShownWindowTest {
  protected:
    void SetUp() override {
        ShownWindowTest::SetUp();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        w->AddFunction(false);
        for (int i = 0; i < 2; ++i)
            Rows(*w)->row(i)->writeFormula(QStringLiteral("y=x+%1").arg(i + 1));
        w->PlotAll();
    }
    FunctionRow& Row(int i) { return *Rows(*w)->row(i); }
    const plot::PlotStorage& Drawn() const { return MainPlot(*w)->Storage(); }
    // The row's options button, then a command of its menu.
    void Choose(int row, int id) {
        QTest::mouseClick(Row(row).moreButton(), Qt::LeftButton);
        platform::ContextMenu& menu = *Bars(*w)->contextMenu(0);
        ASSERT_TRUE(menu.menu()->isVisible());
        menu.menu()->hide();
        menu.findControl(id)->click();
    }
    // The graph is redrawn a moment after a run of changes: long enough for that, and no longer.
    static bool Eventually(const std::function<bool()>& holds) { return QTest::qWaitFor(holds, 2000); }
};

}  // namespace

// Switched on from the row menu, the note takes the keyboard with the caret after its text, and
// the graph drops the row at once; switched off, the row is drawn again.
TEST_F(RowsAsDrivenTest, ANoteFromTheRowMenuTakesTheTypingAndTheGraphFollowsTheSwitch) {
    Choose(1, 1135);
    platform::RichTextBox* note = Row(1).note();
    ASSERT_EQ(QApplication::focusWidget(), note);
    QTest::keyClicks(QApplication::focusWidget(), " Two words");
    EXPECT_EQ(note->toPlainText(), "Your note here. Two words");
    EXPECT_EQ(Rows(*w)->count(), 2);  // no space reached the add-row button
    EXPECT_EQ(Drawn().Equation(1).EqText, "y=x+1");
    EXPECT_TRUE(Drawn().Equation(2).EqText.isEmpty());

    Choose(1, 1135);
    EXPECT_EQ(Drawn().Equation(2).EqText, "y=x+2");
}

// A row colour, the integral's bounds and the inequality's operator change what the graph shows:
// it is redrawn without a Replot.
TEST_F(RowsAsDrivenTest, TheGraphFollowsAColourTheIntegralsBoundsAndTheOperator) {
    prompt.colors.push_back(QColor(0, 128, 0));
    QTest::mouseClick(Row(0).colorPicker(), Qt::LeftButton);
    EXPECT_TRUE(Eventually([&] { return Drawn().Equation(1).EqColor == 128 * 256; }));

    Choose(0, 1132);  // an integral row
    ASSERT_EQ(Drawn().integral.IntegMax, 1);
    QLineEdit* max = Named<QLineEdit>(*w, "mnu_Integral_max");
    max->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "2+1");
    EXPECT_TRUE(Eventually([&] { return Drawn().integral.IntegMax == 3; }));

    Tabs(*w)->setCurrentIndex(1);
    ASSERT_EQ(Drawn().inequality.InqEquation, "y>x");
    QComboBox* op = Named<QComboBox>(*w, "cmbInequality0");
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    op->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), op);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_EQ(op->currentText(), "<");
    EXPECT_TRUE(Eventually([&] { return Drawn().inequality.InqEquation == "y<x"; }));
    EXPECT_TRUE(prompt.messages.empty());
}

// A note set in a large size grows so that its text shows whole, and the rows below move down;
// past the note's limit it scrolls instead.
TEST_F(RowsAsDrivenTest, ANoteGrowsWithItsTextUpToItsLimitThenScrolls) {
    Choose(0, 1135);
    platform::RichTextBox* note = Row(0).note();
    ASSERT_EQ(QApplication::focusWidget(), note);
    const int rowBelow = Row(1).y();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::mouseClick(note->viewport(), Qt::RightButton);
    platform::ContextMenu& noteMenu = *Bars(*w)->contextMenu(1);
    QCoreApplication::processEvents();  // the menu is up before the user picks from it
    noteMenu.menu()->hide();
    noteMenu.findControl(1154)->click();  // 22 pt
    ASSERT_EQ(note->selectionFontSize(), 22);
    note->moveCursor(QTextCursor::End);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "A second line");
    EXPECT_TRUE(Eventually([&] { return Row(1).y() > rowBelow; }));
    EXPECT_GE(note->viewport()->height(), qCeil(note->document()->size().height()));

    for (int line = 0; line < 12; ++line)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(Eventually([&] { return note->verticalScrollBar()->isVisible(); }));
    EXPECT_LE(note->height(), platform::PixelsFromTwips(mainwindow::rowgeometry::kMaxNoteHeight));
    EXPECT_EQ(QApplication::focusWidget(), note);
}

// A row typed with a name nothing computes is not drawn: the row says why above its formula and on
// hovering, the other rows still draw, and once the formula reads the mark goes.
TEST_F(RowsAsDrivenTest, ARowWithAnUnknownNameSaysWhyItIsNotDrawn) {
    QTest::mouseClick(Row(1).editor(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), Row(1).editor());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "y=floor(x)");
    EXPECT_TRUE(Eventually([&] { return Drawn().Equation(2).EqText.isEmpty(); }));
    EXPECT_TRUE(Eventually([&] { return !Row(1).problem().isEmpty(); }));
    EXPECT_EQ(Row(1).problem(), "Not drawn: unknown function \"floor\"");
    EXPECT_EQ(Row(1).editor()->toolTip(), Row(1).problem());
    auto* mark = Row(1).findChild<QLabel*>(QStringLiteral("lblNotDrawn"));
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(Drawn().Equation(1).EqText, "y=x+1");
    EXPECT_TRUE(Row(0).problem().isEmpty());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "y=cosech(x)");
    EXPECT_TRUE(Eventually([&] { return Drawn().Equation(2).EqText == "y=cosech(x)"; }));
    EXPECT_TRUE(Row(1).problem().isEmpty());
    EXPECT_FALSE(mark->isVisible());
}
