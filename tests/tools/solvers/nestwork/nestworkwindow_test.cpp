#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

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
    EXPECT_EQ(window.resultBox()->text(), "Fail!");
}

TEST(NestworkWindowTest, LabelsAreShownWhole) {
    nestwork::NestworkWindow window;
    EXPECT_EQ(CutLabels(window), "");
}

}  // namespace
