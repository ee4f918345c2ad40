#include "tools/solvers/slopewise/slopewisewindow.h"
#include "tests/support/enterpresses.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <string>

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

// The order box takes what is typed (10 to 19 too) and corrects it only when the user leaves it (Tab) or
// presses Enter (not Shift+Enter); the n-th box follows the order throughout. The orders of x^20 are
// 20!/(20-n)!*x^(20-n).
TEST_F(SlopewiseWindowTest, OrderBoxTakesWhatIsTypedAndCorrectsItOnLeavingOrEnter) {
    window.show();
    QApplication::setActiveWindow(&window);
    window.formulaEditor()->setText(QStringLiteral("x^20"));
    const struct {
        const char* typed;
        const char* nth;  // while the typed text stands
        Qt::Key finish;
        const char* corrected;
        const char* nthAfter;
    } cases[] = {
        {"15", "20274183401472000*x^5", Qt::Key_Return, "15", "20274183401472000*x^5"},
        {"19", "2432902008176640000*x", Qt::Key_Tab, "19", "2432902008176640000*x"},
        {"25", "2432902008176640000", Qt::Key_Return, "20", "2432902008176640000"},
        {"-4", "20*x^19", Qt::Key_Enter, "2", "380*x^18"},
        {"abc", "20*x^19", Qt::Key_Tab, "2", "380*x^18"},
        {"3.7", "6840*x^17", Qt::Key_Return, "3", "6840*x^17"},
        {"", "20*x^19", Qt::Key_Tab, "2", "380*x^18"},
        {"1.5", "20*x^19", Qt::Key_Enter, "2", "380*x^18"},
    };
    for (const auto& c : cases) {
        QTest::mouseClick(window.orderBox(), Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), window.orderBox());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
        EXPECT_EQ(window.orderBox()->text(), c.typed);
        EXPECT_EQ(Nth(), c.nth) << c.typed;
        enterpresses::PressShiftedEnters(QApplication::focusWidget());
        EXPECT_EQ(window.orderBox()->text(), c.typed);
        if (c.finish == Qt::Key_Enter) {
            enterpresses::PressKeypadEnter(QApplication::focusWidget());
        } else {
            QTest::keyClick(QApplication::focusWidget(), c.finish);
        }
        EXPECT_EQ(window.orderBox()->text(), c.corrected) << c.typed;
        EXPECT_EQ(Nth(), c.nthAfter) << c.typed;
    }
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

    window.formulaEditor()->setText(QStringLiteral("sin(x)*fix(x)"));
    EXPECT_EQ(First(), "");
    EXPECT_EQ(Nth(), "");
    EXPECT_EQ(note->text(), "The derivative of order 1 cannot be completed.");
}

// A formula that does not read, or has no value anywhere, is refused: no derivative, and the line under
// the n-th box says why, naming the name that does not read. The same holds for a first derivative typed by
// hand.
TEST_F(SlopewiseWindowTest, RefusesFormulasThatDoNotRead) {
    const QLabel* note = window.noteLabel();
    const struct {
        const char* formula;
        const char* said;
    } cases[] = {
        {"x^^2", "The formula could not be read."},
        {"2x+", "The formula could not be read."},
        {"", "The formula could not be read."},
        {"2,5*x^2", "The formula could not be read."},
        // A name nothing computes or gives a value to is named.
        {"sinn(x)", "The formula could not be read: unknown function \"sinn\"."},
        {"x+a", "The formula could not be read: unknown name \"a\"."},
        {"a*x^2", "The formula could not be read: unknown name \"a\"."},
        {"floor(x)", "The formula could not be read: unknown function \"floor\"."},
        {"1/0", "The formula has no value for any x."},
        {"sqrt(-1-x^2)", "The formula has no value for any x."},
    };
    for (const auto& c : cases) {
        window.formulaEditor()->setText(QStringLiteral("x"));
        window.formulaEditor()->setText(QStringLiteral("x^3"));
        ASSERT_EQ(First(), "3*x^2");
        window.formulaEditor()->setText(QString::fromLatin1(c.formula));
        EXPECT_EQ(First(), "") << c.formula;
        EXPECT_EQ(Nth(), "") << c.formula;
        EXPECT_EQ(note->text(), c.said) << c.formula;

        window.formulaEditor()->setText(QStringLiteral("x^3"));
        window.firstEditor()->setText(QString::fromLatin1(c.formula));
        EXPECT_EQ(Nth(), "") << c.formula;
        EXPECT_EQ(note->text(), c.said) << c.formula;
    }
    window.formulaEditor()->setText(QStringLiteral("2x^2"));
    EXPECT_EQ(First(), "4*x");
    EXPECT_TRUE(note->text().isEmpty());
}

// Under a locale that writes decimal commas, numbers in formulas still take a point and only a point.
TEST_F(SlopewiseWindowTest, ReadsDecimalPointsUnderADecimalCommaLocale) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const QLocale qtBefore;
    std::setlocale(LC_ALL, "de_DE.utf8");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    window.formulaEditor()->setText(QStringLiteral("2.5*x^2"));
    EXPECT_EQ(First(), "5*x");
    window.formulaEditor()->setText(QStringLiteral("2,5*x^2"));
    EXPECT_EQ(First(), "");
    EXPECT_EQ(window.noteLabel()->text(), "The formula could not be read.");
    window.formulaEditor()->setText(QStringLiteral("x^2/4"));
    EXPECT_EQ(First(), "x/2");
    QLocale::setDefault(qtBefore);
    std::setlocale(LC_ALL, before.c_str());
}

// Enter in the formula editor derives; in the order box it corrects the order and derives.
TEST_F(SlopewiseWindowTest, EnterDerivesFromTheBoxes) {
    window.show();
    QApplication::setActiveWindow(&window);
    window.formulaEditor()->setText(QStringLiteral("x^3"));
    QTest::mouseClick(window.formulaEditor(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), window.formulaEditor());
    window.nthEditor()->setText(QStringLiteral("?"));
    enterpresses::PressShiftedEnters(QApplication::focusWidget());
    EXPECT_EQ(Nth(), "?");
    enterpresses::PressKeypadEnter(QApplication::focusWidget());
    EXPECT_EQ(Nth(), "6*x");
    window.nthEditor()->setText(QStringLiteral("?"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Nth(), "6*x");
    EXPECT_EQ(window.formulaEditor()->text(), "x^3");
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

// A result wider than the window wraps at the window's width, so that all of it can be read without
// scrolling; the number in the twentieth derivative of ln(x) is whole, with no E.
TEST_F(SlopewiseWindowTest, AResultWiderThanTheWindowWrapsWithinIt) {
    window.setWindowState(Qt::WindowNoState);
    window.resize(window.minimumSize());
    window.show();
    TypeOrder(QStringLiteral("20"));
    window.formulaEditor()->setText(QStringLiteral("ln(x)"));
    EXPECT_EQ(Nth(), "-121645100408832000/x^20");
    const QLabel* wrapped = window.nthWrappedLabel();
    EXPECT_FALSE(wrapped->isVisible()) << "a result that fits keeps its editor";
    EXPECT_TRUE(window.nthEditor()->isVisible());

    window.formulaEditor()->setText(QStringLiteral("x^x"));
    ASSERT_TRUE(window.noteLabel()->text().isEmpty()) << window.noteLabel()->text().toStdString();
    ASSERT_GT(window.nthEditor()->sizeHint().width(), window.width());
    EXPECT_FALSE(window.nthEditor()->isVisible());
    ASSERT_TRUE(wrapped->isVisible());
    // The wrapped text lies within the window above the order box; what is longer scrolls down.
    auto* area = qobject_cast<QScrollArea*>(wrapped->parentWidget()->parentWidget());
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(window.rect().contains(InWindow(area)));
    EXPECT_LT(InWindow(area).bottom(), window.orderBox()->y());
    EXPECT_LE(wrapped->width(), area->width());
    EXPECT_GT(wrapped->height(), 3 * wrapped->fontMetrics().height()) << "several lines";
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0) << "the rest scrolls";
    QString shown = wrapped->text();
    shown.remove(QChar(0x200B)).replace(QChar(0x00B7), u'*');
    EXPECT_EQ(shown, Nth()) << "all of it";
    EXPECT_GE(window.noteLabel()->y(), InWindow(area).bottom());

    window.formulaEditor()->setText(QStringLiteral("x^2"));
    EXPECT_FALSE(wrapped->isVisible());
    EXPECT_TRUE(window.nthEditor()->isVisible());
}

// The formulas are drawn at the size of the labels beside them.
TEST_F(SlopewiseWindowTest, FormulasAreDrawnAtTheLabelsSize) {
    const auto labels = window.findChildren<QLabel*>();
    const auto row = std::find_if(labels.begin(), labels.end(),
                                  [](const QLabel* label) { return label->text() == " f(x) = "; });
    ASSERT_NE(row, labels.end());
    const int labelSize = QFontInfo((*row)->font()).pixelSize();
    for (const platform::MathEdit* editor :
         {window.formulaEditor(), window.firstEditor(), window.nthEditor()})
        EXPECT_EQ(QFontInfo(editor->font()).pixelSize(), labelSize) << editor->objectName().toStdString();
}

// Each formula stands on the baseline of its label's text, also where an exponent raises the formula's top
// (x^3, 3*x^2) and where it has none (6*x): the formula's ink, x and digits on its line, ends there.
TEST_F(SlopewiseWindowTest, FormulasStandLevelWithTheirLabels) {
    window.formulaEditor()->setText(QStringLiteral("x^3"));
    ASSERT_EQ(Nth(), "6*x");
    const auto labelFor = [this](const char* text) {
        const auto labels = window.findChildren<QLabel*>();
        const auto found = std::find_if(labels.begin(), labels.end(),
                                        [&](const QLabel* label) { return label->text() == text; });
        return found == labels.end() ? nullptr : *found;
    };
    const struct {
        const char* label;
        platform::MathEdit* editor;
    } rows[] = {{" f(x) = ", window.formulaEditor()},
                {" f '(x) = ", window.firstEditor()},
                {" f   (x) = ", window.nthEditor()}};
    for (const auto& row : rows) {
        const QLabel* label = labelFor(row.label);
        ASSERT_NE(label, nullptr) << row.label;
        const QFontMetrics metrics(label->font());
        const int labelBaseline =
            InWindow(label).top() + (label->height() - metrics.height()) / 2 + metrics.ascent();
        const int formulaBottom = InWindow(row.editor).top() + InkBounds(*row.editor).bottom() + 1;
        EXPECT_NEAR(formulaBottom, labelBaseline, 2) << row.label;
    }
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
