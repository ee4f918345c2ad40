#include "tools/solvers/slopewise/slopewisewindow.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/mathedit/mathedit.h"
#include "tests/support/inkbounds.h"

namespace slopewise {
namespace {

class SlopewiseWindowTest : public ::testing::Test {
  protected:
    QString First() const { return window.firstEditor()->text(); }
    QString Nth() const { return window.nthEditor()->text(); }
    void TypeOrder(const QString& text) { window.orderBox()->setText(text); }
    // Where a part is in the window, whatever row it scrolls in.
    QRect InWindow(const QWidget* part) const { return {part->mapTo(&window, QPoint(0, 0)), part->size()}; }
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
    EXPECT_GE(note->y(), InWindow(window.nthEditor()).bottom());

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
    const QRect nth = InWindow(window.nthEditor());
    const QRect order = window.orderBox()->geometry();
    const QRect icon = window.findChild<QToolButton*>()->geometry();
    for (const QRect& part : {InWindow(window.formulaEditor()), nth, order, icon})
        EXPECT_TRUE(inside.contains(part)) << part.x() << "," << part.y();
    EXPECT_GT(order.top(), nth.bottom());
    EXPECT_FALSE(icon.intersects(nth));
    EXPECT_FALSE(icon.intersects(order));
}

// A result wider than the window scrolls sideways within the window, so that all of it can be read; the
// number in the twentieth derivative of ln(x) is whole, with no E.
TEST_F(SlopewiseWindowTest, AResultWiderThanTheWindowScrollsWithinIt) {
    window.setWindowState(Qt::WindowNoState);
    window.resize(window.minimumSize());
    window.show();
    TypeOrder(QStringLiteral("20"));
    window.formulaEditor()->setText(QStringLiteral("ln(x)"));
    EXPECT_EQ(Nth(), "-121645100408832000/x^20");

    window.formulaEditor()->setText(QStringLiteral("x^x"));
    ASSERT_TRUE(window.noteLabel()->text().isEmpty()) << window.noteLabel()->text().toStdString();
    const platform::MathEdit* nth = window.nthEditor();
    ASSERT_GT(nth->width(), window.width());
    auto* row = qobject_cast<QScrollArea*>(nth->parentWidget()->parentWidget());
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(window.rect().contains(InWindow(row)));
    QScrollBar* bar = row->horizontalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_TRUE(InWindow(row).contains(InWindow(bar)));
    EXPECT_EQ(InWindow(nth).left(), InWindow(row).left());
    bar->setValue(bar->maximum());
    EXPECT_EQ(InWindow(nth).right(), InWindow(row->viewport()).right()) << "the end comes into view";
    EXPECT_GE(window.noteLabel()->y(), InWindow(row).bottom());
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
