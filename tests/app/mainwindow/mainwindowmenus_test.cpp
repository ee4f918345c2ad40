/*
 * These tests cover the row context menu, moving and removing rows, and the status-bar sliders of
 * a shown window. The fixture adds two rows to the first, writes "y=x+1" to "y=x+3", plots them
 * and clears the modified flag. Each check can then tell which action redrew or changed the
 * document. Item looks a control up by id in context menu 0, and Drawn reads the plot's equation
 * text by its 1-based number.
 */
#include "app/core/programstate.h"
#include "app/mainwindow/functionrow.h"
#include "app/mainwindow/functionrowlist.h"
#include "app/mainwindow/mainwindow.h"
#include "platform/commandbars/commandbars.h"
#include "platform/commandbars/commandcontrol.h"
#include "platform/commandbars/contextmenu.h"
#include "platform/commandbars/statusbar.h"
#include "platform/commandbars/statuspane.h"
#include "platform/mathedit/mathedit.h"
#include "plot/plot.h"
#include "window_fixture.h"

#include <QMenu>
#include <QTest>
#include <QToolButton>

using mainwindow::MainWindow;

namespace {

class MainWindowMenusTest : public ShownWindowTest {
  protected:
    void SetUp() override {
        ShownWindowTest::SetUp();
        w->AddFunction(false);
        w->AddFunction(false);
        for (int i = 0; i < 3; ++i)
            Rows(*w)->row(i)->writeFormula(QStringLiteral("y=x+%1").arg(i + 1));
        w->PlotAll();
        state.document.SetFileModified(false);
    }
    // The window is destroyed first, and the flag is cleared after it.
    void TearDown() override {
        w.reset();
        state.document.SetFileModified(false);
    }
    platform::CommandControl& Item(int id) { return *Bars(*w)->contextMenu(0)->findControl(id); }
    QString Drawn(int id) const { return MainPlot(*w)->Storage().Equation(id).EqText; }
};

}  // namespace

TEST_F(MainWindowMenusTest, TheOptionsButtonDressesTheRowMenuAndRemoveRedraws) {
    // The row's more button opens the row menu and sets which of its items show before it appears.
    QTest::mouseClick(Rows(*w)->row(0)->moreButton(), Qt::LeftButton);
    QMenu* menu = Bars(*w)->contextMenu(0)->menu();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(Item(1108).visible());
    EXPECT_TRUE(Item(1109).visible());
    EXPECT_TRUE(Item(1109).beginGroup());
    EXPECT_EQ(Item(1107).caption(), "Remove This Function");
    menu->hide();

    // Removing row 0 leaves two rows and redraws, so the plot's third equation is empty.
    Item(1107).click();
    ASSERT_EQ(Rows(*w)->count(), 2);
    EXPECT_EQ(Rows(*w)->row(0)->editor()->text(), "y=x+2");
    EXPECT_EQ(Drawn(1), "y=x+2");
    EXPECT_EQ(Drawn(2), "y=x+3");
    EXPECT_TRUE(Drawn(3).isEmpty());
    EXPECT_TRUE(state.document.FileModified());
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(MainWindowMenusTest, MovingRowsRedrawsAndATargetOutsideDoesNothing) {
    // Row 2 goes to position 0: the plot then draws "y=x+3" first and "y=x+1" third, and the flag
    // stays clear.
    w->MoveFunctionTo(2, 0);
    EXPECT_EQ(Drawn(1), "y=x+3");
    EXPECT_EQ(Drawn(3), "y=x+1");
    Rows(*w)->row(0)->writeFormula("y=x+9");
    // The last row cannot go down, nor the first up: neither call redraws, so row 0's new "y=x+9"
    // is not drawn.
    w->MoveFunctionDown(2);
    w->MoveFunctionUp(0);
    EXPECT_EQ(Drawn(1), "y=x+3");  // nothing redrawn
    EXPECT_FALSE(state.document.FileModified());

    // The last row through the window's remove: redrawn only when asked.
    w->RemoveFunction(2, false);
    EXPECT_EQ(Drawn(3), "y=x+1");
    // With redrawing only one row remains, so equation 2 is empty.
    w->RemoveFunction(1, true);
    EXPECT_TRUE(Drawn(2).isEmpty());
}

TEST_F(MainWindowMenusTest, StatusBarSlidersKeepTheRibbonInStep) {
    platform::CommandBars& bars = *Bars(*w);
    // Moving a status-bar slider updates both the ribbon's text control and its slider to the same
    // value.
    bars.notifySliderPane(*bars.statusBar()->pane(9005), platform::ScrollCode::LineRight, 0);
    EXPECT_EQ(bars.findControl(1119)->text(), "95");
    EXPECT_EQ(bars.findControl(1113)->pos(), 95);
    bars.notifySliderPane(*bars.statusBar()->pane(9003), platform::ScrollCode::ThumbTrack, 6);
    EXPECT_EQ(bars.findControl(1121)->text(), "6");
    EXPECT_EQ(bars.findControl(1122)->pos(), 6);
}
