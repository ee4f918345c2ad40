/*
 * Drives a shown main window through its input tabs and checks which ribbon commands and widgets
 * follow the selected tab. It also checks when a tab change or an edit redraws the graph, and how
 * the lock button and the row editors record focus. The window w, the program state and a scripted
 * prompt come from the ShownWindowTest fixture; the tests read the prompt's messages and set its
 * answers. A tab can be changed in two ways: setCurrentIndex acts like the user and draws, while
 * SelectInputTab is the program's route and only moves the view.
 */
#include "app/core/programstate.h"
#include "app/mainwindow/functionrow.h"
#include "app/mainwindow/functionrowlist.h"
#include "app/mainwindow/mainwindow.h"
#include "platform/commandbars/commandbars.h"
#include "platform/commandbars/commandcontrol.h"
#include "platform/commandbars/statusbar.h"
#include "platform/commandbars/statuspane.h"
#include "platform/mathedit/mathedit.h"
#include "plot/plot.h"
#include "window_fixture.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using mainwindow::MainWindow;

namespace {

// Adds three helpers to the shown-window fixture: whether a ribbon control is enabled, the text of
// status pane 9000, and a synthetic focus-in event.
class InputTabsTest : public ShownWindowTest {
  protected:
    // The result of findControl is dereferenced without a check, so id must name a control that
    // exists on the ribbon.
    bool Enabled(int id) const { return Bars(*w)->findControl(id)->enabled(); }
    QString Status() const { return Bars(*w)->statusBar()->pane(9000)->text(); }
    // Sends the FocusIn event straight to the widget, so the window's focus handlers see the
    // chosen reason even though the application's focus widget does not change.
    static void Focus(QWidget* widget, Qt::FocusReason reason) {
        QFocusEvent event(QEvent::FocusIn, reason);
        QApplication::sendEvent(widget, &event);
    }
};

// The ribbon's commands that only act on the graph, and its navigation commands but Zoom Out (1072),
// which zooms the hidden graph on the 3D tab too.
constexpr int kGraphOnly[] = {1087, 1088, 1090, 1089, 1124, 1086, 1092, 1034};
constexpr int kNavigation[] = {1071, 1126, 1073, 1066, 1067, 1068, 1069};

}  // namespace

// Index 3 is the 3D tab. Index 0 must restore every command and widget that tab disabled or hid.
TEST_F(InputTabsTest, TheThreeDTabSwapsTheGraphOutAndBack) {
    Tabs(*w)->setCurrentIndex(3);
    for (int id : kGraphOnly)
        EXPECT_FALSE(Enabled(id)) << id;
    for (int id : kNavigation)
        EXPECT_FALSE(Enabled(id)) << id;
    // Zoom Out is the one command left enabled, as the comment on the arrays explains.
    EXPECT_TRUE(Enabled(1072));
    EXPECT_FALSE(MainPlot(*w)->isVisible());
    EXPECT_FALSE(Named<QToolButton>(*w, "btnLock")->isVisible());
    // isHidden proves the button itself was hidden, not just covered by a hidden parent as
    // isVisible would also report.
    EXPECT_TRUE(Named<QPushButton>(*w, "btnOK")->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), Named<QLineEdit>(*w, "txt3DZoom"));
    // Without a 3D view the run still ends as usual.
    EXPECT_EQ(Status(), "Ready...");
    // The tab bar is enabled again once the switch is done; it is disabled only while a drawing
    // runs.
    EXPECT_TRUE(Tabs(*w)->tabBar()->isEnabled());

    Tabs(*w)->setCurrentIndex(0);
    for (int id : kGraphOnly)
        EXPECT_TRUE(Enabled(id)) << id;
    for (int id : kNavigation)
        EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_TRUE(MainPlot(*w)->isVisible());
    EXPECT_TRUE(Named<QToolButton>(*w, "btnLock")->isVisible());
}

// writeFormula is a program write and draws nothing, so equation 1 stays empty until the user
// selects tab 0 and that tab draws its row.
TEST_F(InputTabsTest, EachTabDrawsItsOwnInputUnlessTheProgramSelectsIt) {
    Rows(*w)->row(0)->writeFormula("y=x");
    Tabs(*w)->setCurrentIndex(1);
    // The inequality tab draws its own default relation and clears equation 1, so only the active
    // tab's input is on the graph.
    EXPECT_EQ(MainPlot(*w)->Storage().inequality.InqEquation, "y>x");
    EXPECT_TRUE(MainPlot(*w)->Storage().Equation(1).EqText.isEmpty());
    Tabs(*w)->setCurrentIndex(2);
    EXPECT_EQ(MainPlot(*w)->CurrentPlotType(), LastType::Parametric);
    EXPECT_EQ(MainPlot(*w)->Storage().parametric.ParaX, "t");
    Tabs(*w)->setCurrentIndex(0);
    EXPECT_EQ(MainPlot(*w)->Storage().Equation(1).EqText, "y=x");

    // Selected by the program (a project being opened): the view follows, nothing is drawn.
    w->SelectInputTab(1);
    EXPECT_EQ(Tabs(*w)->currentIndex(), 1);
    // Equation 1 still holds the text drawn on tab 0, which shows SelectInputTab(1) did not draw
    // the inequality; a drawing would have emptied it, as above.
    EXPECT_EQ(MainPlot(*w)->Storage().Equation(1).EqText, "y=x");
    w->SelectInputTab(3);
    EXPECT_FALSE(MainPlot(*w)->isVisible());
    // Indices past either end are ignored, so the current tab stays at 3.
    for (int bad : {4, -1}) {
        w->SelectInputTab(bad);
        EXPECT_EQ(Tabs(*w)->currentIndex(), 3);
    }
}

TEST_F(InputTabsTest, TypingARelationRedrawsAndAFailureIsReported) {
    Tabs(*w)->setCurrentIndex(1);
    // The modified flag is cleared first, so the check below shows that the edit itself set it.
    state.document.SetFileModified(false);
    Named<platform::MathEdit>(*w, "mthInequality0")->setText("x^2");
    // The editor holds only the right-hand side; the stored relation keeps the y> prefix, so x^2
    // becomes y>x^2.
    EXPECT_EQ(MainPlot(*w)->Storage().inequality.InqEquation, "y>x^2");
    EXPECT_TRUE(state.document.FileModified());
    EXPECT_TRUE(prompt.messages.empty());

    MainPlot(*w)->SetRange(1, 1, -10, 10);  // no width: the graph cannot be drawn
    Named<platform::MathEdit>(*w, "mthInequality0")->setText("x");
    // Exactly one prompt: the failed drawing is reported once, and the run still ends with the
    // status reading Ready....
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].title, "Ribbon error - [Err-0015]");
    EXPECT_EQ(Status(), "Ready...");
}

TEST_F(InputTabsTest, TheLockTogglesPanningAndGivesTheFocusBack) {
    // A click checks the lock and turns panning off, and focus then moves to cmdAddFunction; a
    // second click undoes both.
    QTest::mouseClick(Named<QToolButton>(*w, "btnLock"), Qt::LeftButton);
    EXPECT_TRUE(Named<QToolButton>(*w, "btnLock")->isChecked());
    EXPECT_FALSE(MainPlot(*w)->PanEnabled());
    EXPECT_EQ(QApplication::focusWidget(), Named<QPushButton>(*w, "cmdAddFunction"));
    QTest::mouseClick(Named<QToolButton>(*w, "btnLock"), Qt::LeftButton);
    EXPECT_FALSE(Named<QToolButton>(*w, "btnLock")->isChecked());
    EXPECT_TRUE(MainPlot(*w)->PanEnabled());
}

// The lock shows its two states as two pictures (an open and a closed padlock) and says what it does.
TEST_F(InputTabsTest, TheLockIsDrawnOpenAndClosed) {
    auto* lock = Named<QToolButton>(*w, "btnLock");
    const QSize size(24, 24);
    // Off is the unchecked state and On the checked one; both are drawn at the same 24x24 size, so
    // the two images can be compared pixel for pixel.
    const QImage open = lock->icon().pixmap(size, QIcon::Normal, QIcon::Off).toImage();
    const QImage closed = lock->icon().pixmap(size, QIcon::Normal, QIcon::On).toImage();
    ASSERT_FALSE(open.isNull());
    ASSERT_FALSE(closed.isNull());
    EXPECT_NE(open, closed);
    EXPECT_EQ(lock->toolTip(), "Lock panning and zooming");
}

TEST_F(InputTabsTest, TabGoesFromTheRowButtonsToTheGraphsButtonsThenTheIntegral) {
    // Two clicks leave the lock unchecked, but focus ends on cmdAddFunction, which gives the Tab
    // walk a known start.
    QTest::mouseClick(Named<QToolButton>(*w, "btnLock"), Qt::LeftButton);
    QTest::mouseClick(Named<QToolButton>(*w, "btnLock"), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), Named<QPushButton>(*w, "cmdAddFunction"));
    QStringList visited;
    // The walk stops after twelve presses or on reaching the integral field, so a broken tab order
    // cannot loop forever; only the first five stops are compared.
    for (int step = 0; step < 12 && !visited.contains("mnu_Integral_min"); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited.mid(0, 5), QStringList({"cmdClearAllFunction", "btnSetting", "btnFullScreen", "btnLock",
                                              "mnu_Integral_min"}));
}

TEST_F(InputTabsTest, RowEditorsRecordThemselvesUnlessTheProgramWritesThem) {
    w->AddFunction(false);
    w->AddFunction(false);
    platform::MathEdit* editor = Rows(*w)->row(2)->editor();
    // Focusing a row editor records input kind 0 and its row index, and makes that row the active
    // row.
    Focus(editor, Qt::MouseFocusReason);
    EXPECT_EQ(w->inputFocus().ActiveInputKind, 0);
    EXPECT_EQ(w->inputFocus().ActiveInputIndex, 2);
    EXPECT_EQ(Rows(*w)->ActiveFunctionIndex(), 2);

    // An editor tagged NOT still becomes the active row, but the recorded input stays at row 2.
    Rows(*w)->row(1)->editor()->setTag("NOT");
    Focus(Rows(*w)->row(1)->editor(), Qt::MouseFocusReason);
    EXPECT_EQ(Rows(*w)->ActiveFunctionIndex(), 1);
    EXPECT_EQ(w->inputFocus().ActiveInputIndex, 2);

    // The 3D parametric y field records kind 3 and index 4; a Tab focus reason is recorded just as
    // a mouse reason is.
    Focus(Named<platform::MathEdit>(*w, "mth_3D_Para_y"), Qt::TabFocusReason);
    EXPECT_EQ(w->inputFocus().ActiveInputKind, 3);
    EXPECT_EQ(w->inputFocus().ActiveInputIndex, 4);
}

TEST_F(InputTabsTest, ClearAllAsksFirstThenLeavesOneEmptyRow) {
    for (int i = 0; i < 4; ++i)
        w->AddFunction(false);
    // Five rows get y=1*x through y=5*x by quiet writes; PlotAll then draws them into equations 1
    // to 5.
    for (int i = 0; i < 5; ++i)
        Rows(*w)->row(i)->writeFormula(QStringLiteral("y=%1*x").arg(i + 1));
    w->PlotAll();
    QPushButton* clear = w->findChild<QPushButton*>("cmdClearAllFunction");
    ASSERT_NE(clear, nullptr);

    state.document.SetFileModified(false);
    // The scripted answer is No, so the rows, the drawn equations and the modified flag all stay
    // as they were after the question.
    prompt.answers = {platform::PromptAnswer::No};
    clear->click();
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].title, "Delete All Function - [Msg-0001]");
    EXPECT_EQ(prompt.messages[0].text, "Are you sure you want to clear all functions?");
    EXPECT_EQ(prompt.messages[0].icon, platform::PromptIcon::Question);
    EXPECT_EQ(prompt.messages[0].buttons, platform::PromptButtons::YesNo);
    EXPECT_EQ(Rows(*w)->count(), 5);
    EXPECT_EQ(MainPlot(*w)->Storage().Equation(5).EqText, "y=5*x");
    EXPECT_FALSE(state.document.FileModified());

    // Answering Yes leaves one empty row with the default tag, clears every drawn equation,
    // scrolls the list to the top and marks the project modified.
    prompt.answers = {platform::PromptAnswer::Yes};
    clear->click();
    ASSERT_EQ(Rows(*w)->count(), 1);
    EXPECT_TRUE(Rows(*w)->row(0)->editor()->text().isEmpty());
    EXPECT_EQ(Rows(*w)->row(0)->tag(), "False,False,False,True,True,0");
    EXPECT_TRUE(MainPlot(*w)->Storage().Equation(1).EqText.isEmpty());
    EXPECT_TRUE(MainPlot(*w)->Storage().Equation(5).EqText.isEmpty());
    EXPECT_EQ(Rows(*w)->scrollBar()->value(), 0);
    EXPECT_TRUE(state.document.FileModified());
    // Two messages in all: the two confirmation questions, and nothing else is shown on Yes.
    EXPECT_EQ(prompt.messages.size(), 2u);
}
