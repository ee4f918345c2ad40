#include "tools/solvers/slopewise/slopewisewindow.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

#include "inkbounds.h"
#include "platform/mathedit/mathedit.h"

namespace slopewise {
namespace {

class SlopewiseWindowTest : public ::testing::Test {
  protected:
    QString First() const { return window.firstEditor()->text(); }
    QString Nth() const { return window.nthEditor()->text(); }
    void TypeOrder(const QString& text) { window.orderBox()->setText(text); }
    void LeaveOrderBox() {
        QFocusEvent leave(QEvent::FocusOut);
        QCoreApplication::sendEvent(window.orderBox(), &leave);
    }

    SlopewiseWindow window;
};

TEST_F(SlopewiseWindowTest, ShowsTheDesignTextsUntilTheFirstEdit) {
    EXPECT_EQ(window.formulaEditor()->text(), "x");
    EXPECT_EQ(First(), "1");
    EXPECT_EQ(Nth(), "0");
    EXPECT_EQ(window.orderBox()->text(), "2");
}

TEST_F(SlopewiseWindowTest, AnEditOfTheFormulaShowsItsFirstAndNthDerivative) {
    window.formulaEditor()->setText(QStringLiteral("x^3"));
    EXPECT_EQ(First(), "3*x^2");
    EXPECT_EQ(Nth(), "6*x");
    TypeOrder(QStringLiteral("3"));
    EXPECT_EQ(Nth(), "6");
    EXPECT_EQ(First(), "3*x^2");
    EXPECT_TRUE(window.noteLabel()->text().isEmpty());
}

TEST_F(SlopewiseWindowTest, OrderBoxCorrectsItsTextAndRecomputes) {
    window.formulaEditor()->setText(QStringLiteral("x^4"));
    const struct {
        const char* typed;
        const char* shown;
        const char* nth;
    } cases[] = {
        {"25", "20", "0"},     {"3", "3", "24*x"}, {"1", "2", "12*x^2"},    {"0", "2", "12*x^2"},
        {"-4", "2", "12*x^2"}, {"", "", "4*x^3"},  {"1.5", "1.5", "4*x^3"},
    };
    for (const auto& c : cases) {
        TypeOrder(QString::fromLatin1(c.typed));
        EXPECT_EQ(window.orderBox()->text(), c.shown) << c.typed;
        EXPECT_EQ(Nth(), c.nth) << c.typed;
    }
    LeaveOrderBox();  // 1.5 is cut to 1, which the box turns into 2
    EXPECT_EQ(window.orderBox()->text(), "2");
    EXPECT_EQ(Nth(), "12*x^2");
    TypeOrder(QString());
    LeaveOrderBox();
    EXPECT_EQ(window.orderBox()->text(), "2");
    TypeOrder(QStringLiteral("3.7"));
    LeaveOrderBox();
    EXPECT_EQ(window.orderBox()->text(), "3");
    EXPECT_EQ(Nth(), "24*x");
}

TEST_F(SlopewiseWindowTest, EditingTheFirstDerivativeRecomputesOnlyTheNth) {
    window.formulaEditor()->setText(QStringLiteral("x^3"));
    window.firstEditor()->setText(QStringLiteral("sin(x)"));
    EXPECT_EQ(Nth(), "cos(x)");
    EXPECT_EQ(window.formulaEditor()->text(), "x^3");
    EXPECT_EQ(First(), "sin(x)");
}

// A derivative that cannot be completed is not shown; the line under the n-th box says from which order.
TEST_F(SlopewiseWindowTest, ADerivativeThatCannotBeCompletedIsNotShownButNamed) {
    QString product = QStringLiteral("sin(x+1)");
    for (int i = 2; i <= 200; ++i)
        product += QStringLiteral("*sin(x+%1)").arg(i);
    const QLabel* note = window.noteLabel();
    window.formulaEditor()->setText(product);
    EXPECT_EQ(First(), "");
    EXPECT_EQ(Nth(), "");
    EXPECT_EQ(note->text(), "From order 1 on the derivative is too long to show.");
    EXPECT_GE(note->y(), window.nthEditor()->geometry().bottom());

    window.formulaEditor()->setText(QStringLiteral("x^2"));
    EXPECT_EQ(Nth(), "2");
    EXPECT_TRUE(note->text().isEmpty());

    // f' fits; the box shows order 3, past the budget from order 2 on.
    TypeOrder(QStringLiteral("3"));
    window.firstEditor()->setText(product);
    EXPECT_EQ(Nth(), "");
    EXPECT_EQ(note->text(), "From order 2 on the derivative is too long to show.");

    window.formulaEditor()->setText(QStringLiteral("x+foo(x)"));
    EXPECT_EQ(First(), "");
    EXPECT_EQ(Nth(), "");
    EXPECT_EQ(note->text(), "The derivative of order 1 cannot be completed.");
}

// Maximised by request; where nothing maximises it (no window manager) it still covers the screen's free
// area.
TEST_F(SlopewiseWindowTest, OpensOverTheScreensFreeArea) {
    const QRect area = window.screen()->availableGeometry();
    EXPECT_TRUE(window.windowState().testFlag(Qt::WindowMaximized));
    EXPECT_GE(window.width(), area.width());
    EXPECT_GE(window.height(), area.height());
}

// At its least size the rows, the order box and the icon all fit in the window without overlapping.
TEST_F(SlopewiseWindowTest, KeepsTheDesignAtItsLeastSize) {
    EXPECT_GE(window.minimumWidth(), 444);  // 6660 x 5865 twips
    EXPECT_GE(window.minimumHeight(), 391);
    window.setWindowState(Qt::WindowNoState);
    window.resize(window.minimumSize());
    window.show();
    ASSERT_EQ(window.size(), window.minimumSize());
    const QRect inside = window.rect();
    const QRect nth = window.nthEditor()->geometry();
    const QRect order = window.orderBox()->geometry();
    const QRect icon = window.findChild<QToolButton*>()->geometry();
    for (const QRect& part : {window.formulaEditor()->geometry(), nth, order, icon})
        EXPECT_TRUE(inside.contains(part)) << part.x() << "," << part.y();
    EXPECT_GT(order.top(), nth.bottom());
    EXPECT_FALSE(icon.intersects(nth));
    EXPECT_FALSE(icon.intersects(order));
}

// The labels' texts are shown whole; the raised order mark keeps its place over the gap of " f   (x) = ".
TEST_F(SlopewiseWindowTest, LabelsAreShownWhole) {
    EXPECT_EQ(CutLabels(window), "");
    const QLabel* mark = window.findChild<QLabel*>(QStringLiteral("lblND"));
    const auto labels = window.findChildren<QLabel*>();
    const auto row = std::find_if(labels.begin(), labels.end(),
                                  [](const QLabel* label) { return label->text() == " f   (x) = "; });
    ASSERT_NE(row, labels.end());
    // Raised: its middle lies in the upper half of the row's label.
    EXPECT_LT(mark->geometry().center().y(), (*row)->geometry().center().y());
    EXPECT_GT(mark->geometry().center().y(), (*row)->y());
}

}  // namespace
}  // namespace slopewise
