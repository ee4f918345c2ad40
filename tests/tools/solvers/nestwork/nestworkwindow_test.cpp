/*
 * Checks the window that evaluates an expression built from four user functions. A fresh window
 * already shows the value of its default texts, and pressing cmdSolve evaluates whatever the boxes
 * hold at that moment. Enter, keypad Enter and Return from any box also evaluate, while shifted
 * Enters do not. A last test checks that CutLabels gives an empty text for the window.
 */
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include "tests/support/enterpresses.h"

#include <gtest/gtest.h>

#include "tests/support/inkbounds.h"
#include "tools/solvers/nestwork/nestworkwindow.h"

namespace {

TEST(NestworkWindowTest, EvaluateShowsTheValueOfTheCurrentTexts) {
    nestwork::NestworkWindow window;
    EXPECT_EQ(window.resultBox()->text(), "4");
    window.expressionBox()->setText(QStringLiteral("f(-3)+k(0)"));
    window.functionBox(0)->setText(QStringLiteral("x^2"));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdSolve")), Qt::LeftButton);
    EXPECT_EQ(window.resultBox()->text(), "9");
    window.functionBox(2)->setText(QStringLiteral("k(x)"));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdSolve")), Qt::LeftButton);
    // With h(x) set to k(x), the call k(0) leads back to h and never ends, so the result is Fail!.
    EXPECT_EQ(window.resultBox()->text(), "Fail!");
}

// Enter in the expression, in any function's box or in the result evaluates the current texts.
TEST(NestworkWindowTest, EnterEvaluatesFromEveryBox) {
    nestwork::NestworkWindow window;
    window.show();
    QApplication::setActiveWindow(&window);
    const struct {
        QLineEdit* box;
        const char* typed;  // appended to the box's text
        const char* shown;
    } steps[] = {
        {window.expressionBox(), "+1", "5"},  // f(g(2))+h(pi/2)+1
        {window.functionBox(0), "+1", "6"},   // f(x) = x+1
        {window.functionBox(1), "+1", "7"},   // g(x) = x+1+1
        {window.functionBox(2), "+1", "8"},   // h(x) = sin(x)+1
        {window.functionBox(3), "", "8"},    {window.resultBox(), "", "8"},
    };
    // Typed text stays in its box, so each step's value builds on the steps before. For example, g
    // = x+1+1 gives f(g(2)) = f(4) = 5, and 5 + h(pi/2) + 1 = 7.
    for (const auto& step : steps) {
        QTest::mouseClick(step.box, Qt::LeftButton);
        // Keys go to the focused widget, so the click must have moved focus to this box.
        ASSERT_EQ(QApplication::focusWidget(), step.box);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(step.typed));
        // Setting "?" first means an unchanged "?" shows that the shifted Enters evaluated
        // nothing.
        window.resultBox()->setText(QStringLiteral("?"));
        enterpresses::PressShiftedEnters(QApplication::focusWidget());
        EXPECT_EQ(window.resultBox()->text(), "?") << step.typed;
        enterpresses::PressKeypadEnter(QApplication::focusWidget());
        EXPECT_EQ(window.resultBox()->text(), step.shown) << step.typed;
        // Resetting to "?" shows that Return evaluates on its own, rather than leaving the keypad
        // Enter's result in place.
        window.resultBox()->setText(QStringLiteral("?"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(window.resultBox()->text(), step.shown) << step.typed;
    }
}

TEST(NestworkWindowTest, LabelsAreShownWhole) {
    nestwork::NestworkWindow window;
    EXPECT_EQ(CutLabels(window), "");
}

}  // namespace
