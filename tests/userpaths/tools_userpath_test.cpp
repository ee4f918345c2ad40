/*
 * Drives five tool windows through a user's keys and clicks and checks what each then shows: the
 * typed formula or values go in through Retype, the tool's button is clicked, and the result
 * boxes, labels or picture are compared with worked values. ToolPath sits on TempSettings, and its
 * BoxPrompt lives for each case so that any message box an action raises can be checked for. Each
 * ASSERT inside a Retype helper returns only from that helper, so the case goes on after it.
 */
#include "platform/mathedit/mathedit.h"
#include "tests/app/core/settings_fixture.h"
#include "tests/userpaths/boxprompt.h"
#include "tests/userpaths/userpath.h"
#include "tools/analysis/pointwellwindow.h"
#include "tools/solvers/areamark/areamarkwindow.h"
#include "tools/solvers/nestwork/nestworkwindow.h"
#include "tools/solvers/slopewise/slopewisewindow.h"
#include "tools/solvers/vertexa/vertexawindow.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>

using userpath::Click;
using userpath::Press;
using userpath::Type;
using userpath::WaitFor;

namespace {

// Each tool's window as its program opens it, driven through its main action.
class ToolPath : public TempSettings {
  protected:
    // Clicks into a box and replaces its text as a user does: everything selected and typed over.
    static void Retype(QLineEdit& box, const QString& text) {
        // The click must give this box the keyboard, or the Ctrl+A and typing would go to another
        // widget.
        Click(box);
        ASSERT_EQ(QApplication::focusWidget(), &box);
        ASSERT_TRUE(Press(Qt::Key_A, Qt::ControlModifier));
        ASSERT_TRUE(Type(text));
    }
    // The formula editor has no selection: the old formula goes by Backspace from its end.
    static void Retype(platform::MathEdit& editor, const QString& text) {
        Click(editor);
        ASSERT_EQ(QApplication::focusWidget(), &editor);
        ASSERT_TRUE(Press(Qt::Key_End));
        // Each Backspace must shorten the text; the assertion ends the loop rather than spinning
        // forever if a key stops having an effect.
        while (!editor.text().isEmpty()) {
            const QString before = editor.text();
            ASSERT_TRUE(Press(Qt::Key_Backspace));
            ASSERT_NE(editor.text(), before);
        }
        ASSERT_TRUE(Type(text));
    }
    static QLineEdit& Box(QWidget& window, const char* name) {
        auto* box = userpath::VisibleChild<QLineEdit>(window, QLatin1String(name));
        EXPECT_TRUE(box);
        return *box;
    }

    // Cases expect its messages to stay empty after actions that must raise no message box.
    BoxPrompt prompt;
};

}  // namespace

TEST_F(ToolPath, PointwellFindsTheInterceptsOfTheTypedFormulaAndClosesMidRunOnAWideRange) {
    auto window = std::make_unique<analysis::PointwellWindow>();
    ASSERT_TRUE(userpath::ShowActive(*window));
    auto* formula = userpath::VisibleChild<platform::MathEdit>(*window);
    ASSERT_TRUE(formula);
    Retype(*formula, QStringLiteral("x^2-4"));
    QAbstractButton* intercepts = userpath::VisibleButton(*window, QStringLiteral("Find Intercept Points"));
    ASSERT_TRUE(intercepts);
    const QImage before = userpath::Grab(*window);
    Click(*intercepts);
    // The wait relies on the button being disabled while the analysis runs and enabled again when
    // it ends, within 20 s.
    EXPECT_TRUE(WaitFor([&] { return intercepts->isEnabled(); }, 20000)) << "the analysis never ended";
    // The grab from before the click must differ once the intercepts are drawn.
    EXPECT_TRUE(userpath::PictureChanges(*window, before));
    EXPECT_TRUE(prompt.messages.empty());

    // A range wide enough to keep the analysis busy; the close box stops it and the window goes.
    QGroupBox* graph = nullptr;
    // When several groups share the title, the last one found is used.
    for (QGroupBox* group : userpath::VisibleChildren<QGroupBox>(*window))
        if (group->title() == QLatin1String("Graph:")) graph = group;
    ASSERT_TRUE(graph);
    auto boxes = userpath::VisibleChildren<QLineEdit>(*graph);  // x from, x to, y from, y to
    // Only the x range is widened; the y boxes are left as they are.
    ASSERT_GE(boxes.size(), 2);
    Retype(*boxes[0], QStringLiteral("-10000"));
    Retype(*boxes[1], QStringLiteral("10000"));
    Retype(*formula, QStringLiteral("sin(x)"));
    // The analysis runs inside the click; the close box is clicked while it runs.
    const QPointer<QWidget> open = window.get();
    // The close box is clicked as soon as the progress bar shows, however fast the machine is.
    bool ranWhenClosed = false;
    QTimer watch;
    // The timer fires from the events that run while the click is still inside the analysis; the
    // QPointer guards against the window being gone by then.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!open || userpath::VisibleChildren<QProgressBar>(*open).isEmpty()) return;
        watch.stop();
        ranWhenClosed = true;
        userpath::CloseBox(*open);
    });
    watch.start(5);
    QElapsedTimer clock;
    clock.start();
    Click(*intercepts);
    // Both the window being deleted and the window being hidden count as closed.
    EXPECT_TRUE(WaitFor([&] { return !open || !open->isVisible(); }, 3000)) << "the window stayed open";
    EXPECT_TRUE(ranWhenClosed) << "the analysis had ended before the close";
    // The clock starts before the click, so the whole analysis and the close must fit in 3 s.
    EXPECT_LT(clock.elapsed(), 3000) << "the analysis went on after the close";
    // The unique_ptr lets go of a window that has already deleted itself, so it is not deleted
    // twice.
    if (!open) (void)window.release();  // it deleted itself on closing
}

TEST_F(ToolPath, SlopewiseShowsTheTwentiethDerivativeOfTheTypedFormula) {
    auto window = std::make_unique<slopewise::SlopewiseWindow>();
    ASSERT_TRUE(userpath::ShowActive(*window));
    const auto editors = userpath::VisibleChildren<platform::MathEdit>(*window);
    ASSERT_EQ(editors.size(), 3);
    Retype(*editors[0], QStringLiteral("x^22"));
    // The first derivative shows right after typing, with no click.
    EXPECT_EQ(editors[1]->text(), "22*x^21");
    auto* order = userpath::VisibleChild<QLineEdit>(*window);
    ASSERT_TRUE(order);
    Retype(*order, QStringLiteral("20"));
    // The 20th derivative of x^22 is 22!/2! times x^2, and 22! = 1124000727777607680000 halved
    // gives the expected coefficient.
    EXPECT_TRUE(WaitFor([&] { return editors[2]->text() == "562000363888803840000*x^2"; }, 10000))
        << editors[2]->text().toStdString();

    Retype(*editors[0], QStringLiteral("sin(x)*exp(x)"));
    EXPECT_TRUE(WaitFor([&] { return !editors[2]->text().isEmpty(); }, 10000));
    // A long derivative of sin(x)*exp(x) must not grow the window past the screen's available
    // area.
    EXPECT_TRUE(userpath::InsideScreen(*window));
}

TEST_F(ToolPath, VertexaSolvesTheTriangleOfTwoTypedSides) {
    auto window = std::make_unique<vertexa::VertexaWindow>();
    ASSERT_TRUE(userpath::ShowActive(*window));
    Retype(Box(*window, "S_a"), QStringLiteral("3"));
    Retype(Box(*window, "S_b"), QStringLiteral("4"));
    QAbstractButton* calculate = userpath::VisibleButton(*window, QStringLiteral("Calculate"));
    ASSERT_TRUE(calculate);
    Click(*calculate);
    // The sides 3 and 4 give the 3-4-5 right triangle, with acute angles of about 36.87 and 53.13
    // degrees; the box shows the angle rounded to whole degrees.
    EXPECT_EQ(Box(*window, "S_c").text(), "5");
    EXPECT_EQ(Box(*window, "A_A").text(), "53");
    // The area is 3*4/2 = 6; the expected text includes the label's leading space.
    EXPECT_EQ(userpath::VisibleChild<QLabel>(*window, QStringLiteral("Area_s"))->text(), " 6");
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(ToolPath, NestworkEvaluatesTheTypedNesting) {
    auto window = std::make_unique<nestwork::NestworkWindow>();
    ASSERT_TRUE(userpath::ShowActive(*window));
    Retype(Box(*window, "txtFunction"), QStringLiteral("f(g(2))+1000"));
    Retype(Box(*window, "txtFx"), QStringLiteral("x^2"));
    QAbstractButton* evaluate = userpath::VisibleButton(*window, QStringLiteral("Evaluate"));
    ASSERT_TRUE(evaluate);
    Click(*evaluate);
    // Only f is typed as x^2, so the expected 1009 needs f(g(2)) to be 9, which rests on the g the
    // window already holds.
    EXPECT_EQ(Box(*window, "txtResult").text(), "1009");
}

TEST_F(ToolPath, AreamarkIntegratesTheTypedFormulaBetweenTheTypedBounds) {
    auto window = std::make_unique<areamark::AreamarkWindow>();
    ASSERT_TRUE(userpath::ShowActive(*window));
    auto* integrand = userpath::VisibleChild<platform::MathEdit>(*window, QStringLiteral("mthFx"));
    ASSERT_TRUE(integrand);
    Retype(*integrand, QStringLiteral("sin(x)"));
    Retype(Box(*window, "txtMax"), QStringLiteral("pi"));
    Retype(Box(*window, "txtMin"), QStringLiteral("0"));
    QAbstractButton* evaluate = userpath::VisibleButton(*window, QStringLiteral("Evaluate"));
    ASSERT_TRUE(evaluate);
    Click(*evaluate);
    // The integral of sin(x) from 0 to pi is -cos(pi) + cos(0) = 2.
    EXPECT_EQ(Box(*window, "txtSolve").text(), "2");
}
