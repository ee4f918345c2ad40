/*
 * Clicks each solver window's solve button, found by object name, and checks its result box,
 * including the "Fail!" it shows when the texts give no value. InkBounds finds the dark pixels in
 * a widget's rendered picture, which the last test uses to check that the integral sign stays
 * inside its widget at two font sizes.
 */
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "platform/mathedit/mathedit.h"
#include "tools/solvers/areamark/areamarkwindow.h"
#include "tools/solvers/nestwork/nestworkwindow.h"

namespace {

TEST(NestworkWindowTest, EvaluateShowsTheValueOfTheCurrentTexts) {
    nestwork::NestworkWindow window;
    EXPECT_EQ(window.resultBox()->text(), "4");
    window.expressionBox()->setText(QStringLiteral("f(-3)+k(0)"));
    window.functionBox(0)->setText(QStringLiteral("x^2"));
    // The click evaluates the texts as they stand: 9 is (-3)^2, so box 0's x^2 serves f and k(0)
    // adds nothing to the sum.
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdSolve")), Qt::LeftButton);
    EXPECT_EQ(window.resultBox()->text(), "9");
    window.functionBox(2)->setText(QStringLiteral("k(x)"));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdSolve")), Qt::LeftButton);
    EXPECT_EQ(window.resultBox()->text(), "Fail!");
}

TEST(AreamarkWindowTest, EvaluateIntegratesTheEditorsFormulaBetweenTheBoxes) {
    areamark::AreamarkWindow window;
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnSolve")), Qt::LeftButton);
    EXPECT_EQ(window.resultBox()->text(), "0");
    window.integrandEditor()->setText(QStringLiteral("sin(x)"));
    window.upperBox()->setText(QStringLiteral("pi"));
    window.lowerBox()->setText(QStringLiteral("0"));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnSolve")), Qt::LeftButton);
    // The integral of sin(x) from 0 to pi is -cos(pi)+cos(0) = 2.
    EXPECT_EQ(window.resultBox()->text(), "2");
    window.lowerBox()->setText(QStringLiteral("x"));
    // A lower bound that names x does not evaluate, and the window shows Fail!.
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnSolve")), Qt::LeftButton);
    EXPECT_EQ(window.resultBox()->text(), "Fail!");
}

// The rows and columns of a widget's picture that hold ink (dark pixels).
QRect InkBounds(QWidget& widget) {
    const QImage picture = widget.grab().toImage();
    QRect ink;
    // Each pixel darker than mid-grey (gray below 128) widens the result by a 1x1 cell; a picture
    // with no such pixel returns an empty QRect.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
    return ink;
}

// The integral sign fills its place without touching an edge, in the window's font and in a larger one.
TEST(AreamarkWindowTest, TheIntegralSignIsShownWhole) {
    areamark::AreamarkWindow window;
    auto* sign = window.findChild<QWidget*>(QStringLiteral("Picture1"));
    ASSERT_NE(sign, nullptr);
    QFont larger = sign->font();
    larger.setPointSize(40);
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) sign->setFont(larger);
        const QRect ink = InkBounds(*sign);
        ASSERT_FALSE(ink.isEmpty()) << pass;
        // Shrinking the rect by one pixel on each side keeps ink off the border; the height check
        // means, for a 50-pixel widget, at least 40 rows of ink.
        EXPECT_TRUE(sign->rect().adjusted(1, 1, -1, -1).contains(ink)) << pass;
        EXPECT_GE(ink.height(), sign->height() * 4 / 5) << pass;
    }
}

}  // namespace
