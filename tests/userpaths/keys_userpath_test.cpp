// The keyboard in the main program's dialogs and the wheel over its function list, as a user uses
// them: keys to the widget that has the keyboard, the wheel at a place in the window.
#include "tests/userpaths/mainwindow_fixture.h"

#include "plot/plot.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

using userpath::Click;
using userpath::Press;
using userpath::Type;
using userpath::WaitFor;

namespace {

// Adds the steps these keyboard and wheel cases repeat on top of the main-window fixture. Dialogs
// are held in QPointers, which become null if a dialog is deleted instead of hidden.
class KeysUserPath : public MainWindowPath {
  protected:
    // Clicks into a box of a dialog and replaces its text by typing.
    static void Retype(QWidget& dialog, const char* box, const QString& text) {
        // ASSERT inside a void helper only returns from the helper, so the calling test continues
        // after a failure here. Ctrl+A selects all, so the typed text replaces the box's contents.
        auto* edit = userpath::VisibleChild<QLineEdit>(dialog, QLatin1String(box));
        ASSERT_TRUE(edit);
        Click(*edit);
        ASSERT_TRUE(Press(Qt::Key_A, Qt::ControlModifier));
        ASSERT_TRUE(Type(text));
    }
    // Returns null after a failed EXPECT, so the caller's ASSERT_TRUE(dialog) stops the test.
    QPointer<QWidget> OpenRange() {
        auto* range = window->findChild<QToolButton*>(QStringLiteral("btnSetting"));
        EXPECT_TRUE(range);
        if (!range) return nullptr;
        Click(*range);
        QPointer<QWidget> dialog = userpath::WaitForTopLevel(QStringLiteral("frmRange"));
        EXPECT_TRUE(dialog && userpath::WaitActive(*dialog));
        return dialog;
    }
    // Types a formula into the first row through the insert dialog, inserted with Enter.
    void TypeFirstFormula(const QString& text) {
        // The insert dialog must be active before typing so the keys reach it. After Return
        // inserts, the main window must be active again before the next step.
        platform::MathEdit* formula = Formula(0);
        ASSERT_TRUE(formula);
        Click(*formula);
        QWidget* insert = userpath::WaitForTopLevel(QStringLiteral("frmInsert"));
        ASSERT_TRUE(insert && userpath::WaitActive(*insert));
        ASSERT_TRUE(Type(text));
        ASSERT_TRUE(Press(Qt::Key_Return));
        ASSERT_TRUE(userpath::WaitActive(*window));
    }
    QPointer<QWidget> OpenPointEvaluator() {
        // Opens row 0's menu by its more button and chooses Evaluate Points.
        QToolButton* more = MoreButton(0);
        EXPECT_TRUE(more);
        if (!more) return nullptr;
        Click(*more);
        EXPECT_TRUE(userpath::ChooseMenuItem(QStringLiteral("Evaluate Points")));
        QPointer<QWidget> dialog = userpath::WaitForTopLevel(QStringLiteral("frmPointEvaluator"));
        EXPECT_TRUE(dialog && userpath::WaitActive(*dialog));
        return dialog;
    }
    // True once the dialog is deleted (which nulls the QPointer) or hidden. The result is
    // WaitFor's, so false means neither happened within its wait.
    static bool Gone(const QPointer<QWidget>& dialog) {
        return WaitFor([&] { return !dialog || !dialog->isVisible(); });
    }
    // The visible child named Plot is cast so that its Range() can be read.
    Plot& MainGraph() const { return static_cast<Plot&>(Graph()); }
};

// Enter must apply the retyped x max of 8. Esc after retyping 9 must close without applying it, so
// the range still ends at 8.
TEST_F(KeysUserPath, EnterConfirmsTheRangeAndEscCancelsIt) {
    QPointer<QWidget> dialog = OpenRange();
    ASSERT_TRUE(dialog);
    Retype(*dialog, "txtXmax", QStringLiteral("8"));
    ASSERT_TRUE(Press(Qt::Key_Return));
    EXPECT_TRUE(Gone(dialog)) << "Enter left the range dialog open";
    EXPECT_TRUE(WaitFor([&] { return MainGraph().Range().xMax == 8; }));

    dialog = OpenRange();
    ASSERT_TRUE(dialog);
    Retype(*dialog, "txtXmax", QStringLiteral("9"));
    ASSERT_TRUE(Press(Qt::Key_Escape));
    EXPECT_TRUE(Gone(dialog)) << "Esc left the range dialog open";
    EXPECT_EQ(MainGraph().Range().xMax, 8);
}

// y=2x gives the point evaluator a formula to tabulate.
TEST_F(KeysUserPath, ThePointEvaluatorAnswersEnterAndEscAndRefusesAStepOfZero) {
    TypeFirstFormula(QStringLiteral("y=2x"));
    QPointer<QWidget> dialog = OpenPointEvaluator();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(Press(Qt::Key_Escape));
    EXPECT_TRUE(Gone(dialog)) << "Esc left the point evaluator open";

    dialog = OpenPointEvaluator();
    ASSERT_TRUE(dialog);
    Retype(*dialog, "txtStep", QStringLiteral("0"));
    // The expected box is set up before the Return that raises it, and BoxesAnswered then checks
    // it was answered. The evaluator must still be open afterwards.
    userpath::AnswerBox(QStringLiteral("Point Evaluator - [Msg-0008]"),
                        QStringLiteral("The step must not be 0."), Qt::Key_Return);
    ASSERT_TRUE(Press(Qt::Key_Return));
    ASSERT_TRUE(userpath::BoxesAnswered());
    EXPECT_TRUE(dialog && dialog->isVisible());

    // A step of 2 is accepted. Enter evaluates and opens the point editor, whose Enter writes the
    // points into row 0, starting at x = -4.
    Retype(*dialog, "txtStep", QStringLiteral("2"));
    ASSERT_TRUE(Press(Qt::Key_Return));
    EXPECT_TRUE(Gone(dialog)) << "Enter did not evaluate";
    QPointer<QWidget> editor = userpath::WaitForTopLevel(QStringLiteral("frmAddPoint"));
    ASSERT_TRUE(editor);
    ASSERT_TRUE(userpath::WaitActive(*editor));
    ASSERT_TRUE(Press(Qt::Key_Return));
    EXPECT_TRUE(Gone(editor)) << "Enter left the point editor open";
    EXPECT_TRUE(WaitFor([&] { return Formula(0)->text().startsWith(QLatin1String("[x,y;-4,")); }))
        << Formula(0)->text().toStdString();
}

// Twelve rows do not fit: the wheel over a row scrolls the list down and back up.
TEST_F(KeysUserPath, TheWheelOverTheRowsScrollsTheList) {
    // Eleven clicks after the starting row make the twelve rows the test needs.
    auto* add = window->findChild<QPushButton*>(QStringLiteral("cmdAddFunction"));
    ASSERT_TRUE(add);
    for (int rows = 1; rows < 12; ++rows)
        Click(*add);
    auto* scroll = window->findChild<QScrollBar*>(QStringLiteral("scrlFunctions"));
    ASSERT_TRUE(scroll && WaitFor([&] { return scroll->isVisible(); }));
    // Starts at the top so the wheel down can be seen to raise the value.
    scroll->setValue(0);
    QWidget* first = Formula(0);
    ASSERT_TRUE(first);
    // The first formula's centre in window coordinates, where childAt finds the deepest widget.
    const QPoint inWindow = first->mapTo(window.get(), first->rect().center());
    // As the window system delivers a wheel: the widget at the place gets it, then its parents in
    // turn while none takes it.
    const auto wheel = [&](int notches) {
        // Walks from the deepest widget at that place up through its parents. It rebuilds the
        // event in each widget's coordinates and stops at the first widget that accepts it, or at
        // the window.
        for (QWidget* under = window->childAt(inWindow); under; under = under->parentWidget()) {
            const QPoint local = under->mapFrom(window.get(), inWindow);
            // One notch is an angleDelta of 120; a negative count scrolls down.
            QWheelEvent event(local, under->mapToGlobal(local), QPoint(), QPoint(0, 120 * notches),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(under, &event);
            if (event.isAccepted() || under->isWindow()) break;
        }
    };
    wheel(-1);
    EXPECT_TRUE(WaitFor([&] { return scroll->value() > 0; })) << "the wheel down did not scroll";
    wheel(1);
    EXPECT_TRUE(WaitFor([&] { return scroll->value() == 0; })) << "the wheel up did not scroll back";
}

// Each row added with + is shown whole, inside the list's group, with its formula field focused.
TEST_F(KeysUserPath, AnAddedRowIsShownWholeWithItsFormulaFocused) {
    // After each click, the new row must lie inside the group and the window, and its formula
    // field must have focus.
    auto* add = window->findChild<QPushButton*>(QStringLiteral("cmdAddFunction"));
    ASSERT_TRUE(add);
    QWidget* group = window->findChild<QWidget*>(QStringLiteral("grpFunctions"));
    ASSERT_TRUE(group);
    for (int rows = 1; rows < 12; ++rows) {
        Click(*add);
        // Settle lets the layout finish before the row's place is measured.
        userpath::Settle();
        QFrame* last = Row(rows);
        ASSERT_TRUE(last) << "row " << rows << " is not shown";
        // The row's rectangle is mapped into the group's coordinates so that contains compares
        // like with like.
        const QRect inGroup(last->mapTo(group, QPoint(0, 0)), last->size());
        EXPECT_TRUE(group->rect().contains(inGroup))
            << "row " << rows << " at y " << inGroup.top() << ".." << inGroup.bottom() << " in a group of "
            << group->height();
        EXPECT_TRUE(window->rect().contains(QRect(last->mapTo(window.get(), QPoint(0, 0)), last->size())))
            << "row " << rows << " leaves the window";
        EXPECT_EQ(QApplication::focusWidget(), Formula(rows)) << "after adding row " << rows;
    }
}

}  // namespace
