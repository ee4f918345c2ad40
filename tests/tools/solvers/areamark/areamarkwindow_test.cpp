#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QtTest/QTest>
#include "tests/support/enterpresses.h"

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
    EXPECT_EQ(window.whyLabel()->text(), "the lower bound: unknown name \"x\"");
}

// "Fail!" says why under the result box, in the group and whole; a result clears the reason.
TEST(AreamarkWindowTest, AFailureSaysWhyUnderTheResult) {
    areamark::AreamarkWindow window;
    window.show();
    auto* solve = window.findChild<QPushButton*>(QStringLiteral("btnSolve"));
    const struct {
        const char* integrand;
        const char* lower;
        const char* upper;
        const char* shown;
        const char* why;
    } cases[] = {
        {"tan(x)", "0", "2", "Fail!", "does not converge near x = 1.5708"},
        {"1/sqrt(x)", "0", "1", "2", ""},
        {"x^2", "0", "1e200", "Fail!", "no value at x = 1.25E+196"},
        {"x", "-1", "1", "0", ""},
    };
    for (const auto& c : cases) {
        window.integrandEditor()->setText(QString::fromLatin1(c.integrand));
        window.lowerBox()->setText(QString::fromLatin1(c.lower));
        window.upperBox()->setText(QString::fromLatin1(c.upper));
        QTest::mouseClick(solve, Qt::LeftButton);
        EXPECT_EQ(window.resultBox()->text(), c.shown) << c.integrand;
        QLabel* why = window.whyLabel();
        EXPECT_EQ(why->text().replace(QChar(0xa0), QLatin1Char(' ')), c.why) << c.integrand;
        if (why->text().isEmpty()) continue;
        EXPECT_TRUE(why->isVisible());
        EXPECT_TRUE(InkClearOfEdges(*why)) << c.integrand;
        EXPECT_GE(why->y(), window.resultBox()->geometry().bottom()) << "under the result";
        EXPECT_TRUE(why->parentWidget()->contentsRect().contains(why->geometry())) << "inside the group";
    }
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

// Enter in any of the boxes evaluates what they hold, as the Evaluate button does.
TEST(AreamarkWindowTest, EnterEvaluatesFromEveryBox) {
    areamark::AreamarkWindow window;
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_EQ(QApplication::focusWidget(), window.integrandEditor());
    const struct {
        const char* typed;  // into the box that has the focus, after the Tabs before it
        int tabs;
        const char* shown;
    } steps[] = {
        {"*2+1", 0, "2"},  // x*2+1 from -1 to 1
        {"2", 1, "6"},     // to 2
        {"1", 1, "4"},     // from 1
        {"", 1, "4"},      // Enter in the result box
    };
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    for (const auto& step : steps) {
        for (int i = 0; i < step.tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(step.typed));
        window.resultBox()->setText(QStringLiteral("?"));
        enterpresses::PressShiftedEnters(QApplication::focusWidget());
        EXPECT_EQ(window.resultBox()->text(), "?") << step.typed;
        enterpresses::PressKeypadEnter(QApplication::focusWidget());
        EXPECT_EQ(window.resultBox()->text(), step.shown) << step.typed;
        window.resultBox()->setText(QStringLiteral("?"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(window.resultBox()->text(), step.shown) << step.typed;
    }
}

// The longest result a double gives (15 digits, a sign and an exponent of three) fits in the box, and a
// result is shown from its first digit.
TEST(AreamarkWindowTest, TheResultBoxShowsTheWholeNumber) {
    areamark::AreamarkWindow window;
    window.show();
    window.integrandEditor()->setText(QStringLiteral("exp(x)"));
    window.upperBox()->setText(QStringLiteral("0"));
    window.lowerBox()->setText(QStringLiteral("705"));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnSolve")), Qt::LeftButton);
    QLineEdit* box = window.resultBox();
    ASSERT_EQ(box->text().size(), 22) << box->text().toStdString();  // -1.50525383306319E+306
    EXPECT_TRUE(box->text().startsWith(QStringLiteral("-1.50525383306"))) << box->text().toStdString();
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    const QMargins margins = box->textMargins();
    EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()),
              box->width() - 2 * frame - margins.left() - margins.right() - 4);
    EXPECT_EQ(box->cursorPosition(), 0);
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
