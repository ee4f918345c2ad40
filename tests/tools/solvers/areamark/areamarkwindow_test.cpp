#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "platform/mathedit/mathedit.h"
#include "tests/support/inkbounds.h"
#include "tools/solvers/areamark/areamarkwindow.h"

namespace {

TEST(AreamarkWindowTest, EvaluateIntegratesTheEditorsFormulaBetweenTheBoxes) {
    areamark::AreamarkWindow window;
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnSolve")), Qt::LeftButton);
    EXPECT_EQ(window.resultBox()->text(), "0");
    window.integrandEditor()->setText(QStringLiteral("sin(x)"));
    window.upperBox()->setText(QStringLiteral("pi"));
    window.lowerBox()->setText(QStringLiteral("0"));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnSolve")), Qt::LeftButton);
    EXPECT_EQ(window.resultBox()->text(), "2");
    window.lowerBox()->setText(QStringLiteral("x"));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnSolve")), Qt::LeftButton);
    EXPECT_EQ(window.resultBox()->text(), "Fail!");
}

// The window opens at its design size and may grow; the f(x) editor takes the room, the parts below it
// keep their distance, the Evaluate button stays in the bottom right corner.
TEST(AreamarkWindowTest, TheFormulaEditorGrowsWithTheWindow) {
    areamark::AreamarkWindow window;
    window.show();
    const QSize design = window.size();
    EXPECT_EQ(window.minimumSize(), design);
    const QRect editor = window.integrandEditor()->geometry();
    const QRect upper = window.upperBox()->geometry();
    auto* solve = window.findChild<QPushButton*>(QStringLiteral("btnSolve"));
    const QPoint fromCorner = QPoint(window.width(), window.height()) - solve->geometry().bottomRight();

    window.resize(design + QSize(300, 120));
    ASSERT_EQ(window.size(), design + QSize(300, 120));
    EXPECT_EQ(window.integrandEditor()->geometry(), editor.adjusted(0, 0, 300, 120));
    EXPECT_EQ(window.upperBox()->geometry(), upper.translated(0, 120));
    EXPECT_EQ(QPoint(window.width(), window.height()) - solve->geometry().bottomRight(), fromCorner);

    window.resize(design);
    EXPECT_EQ(window.integrandEditor()->geometry(), editor);
}

TEST(AreamarkWindowTest, LabelsAreShownWhole) {
    areamark::AreamarkWindow window;
    EXPECT_EQ(CutLabels(window), "");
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
        EXPECT_TRUE(InkClearOfEdges(*sign)) << pass;
        EXPECT_GE(InkBounds(*sign).height(), sign->height() * 4 / 5) << pass;
    }
}

}  // namespace
