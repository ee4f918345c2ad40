#include "tools/analysis/pointwellwindow.h"
#include "tests/support/enterpresses.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <string>

#include "platform/commandbars/commandicons.h"
#include "platform/commandbars/theme.h"
#include "platform/mathedit/mathedit.h"
#include "platform/twips.h"
#include "plot/plot.h"
#include "tests/support/inkbounds.h"
#include "tools/analysis/resultrows.h"

namespace analysis {
namespace {

// Whether a label shows its text whole: as much ink as the same text in a label of the same font, wrapped
// at the same width, with room to spare.
bool ShownWhole(QLabel& label) {
    QLabel roomy(label.text(), label.parentWidget());
    roomy.setFont(label.font());
    roomy.setWordWrap(label.wordWrap());
    roomy.setAlignment(label.alignment());
    roomy.setIndent(label.indent());
    roomy.resize(label.wordWrap() ? QSize(label.width(), label.height() * 3 + 60) : label.sizeHint() * 3);
    return InkBounds(label).size() == InkBounds(roomy).size();
}

// The texts of the window's labels and check boxes that are not shown whole, each in quotes.
std::string CutTexts(QWidget& window) {
    std::string cut;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty() && !ShownWhole(*label))
            cut += '"' + label->text().toStdString() + "\" ";
    }
    for (QCheckBox* box : window.findChildren<QCheckBox*>()) {
        if (box->sizeHint().width() > box->width()) cut += '"' + box->text().toStdString() + "\" ";
    }
    return cut;
}

class PointwellWindowTest : public ::testing::Test {
  protected:
    // The program's look, as the program applies it: its style sheet decides the captions' font.
    static void SetUpTestSuite() {
        platform::CommandIcons::setDirectory(QStringLiteral(CURVETTA_SOURCE_ICONS));
        platform::Theme::apply(*qApp);
    }
    static void TearDownTestSuite() {
        qApp->setStyleSheet(QString());
        platform::CommandIcons::setDirectory(QString());
    }

    void SetRange(const char* xMin, const char* xMax) {
        window.XMinBox()->setText(QString::fromLatin1(xMin));
        window.XMaxBox()->setText(QString::fromLatin1(xMax));
    }
    QString Summary() const { return window.Results()->Summary()->text(); }
    QString RowText(int row) const { return window.Results()->RowText(row); }

    // Analyses yield as often as they can, so events sent during one land in it however fast it runs.
    PointwellWindow window{nullptr, 0};
};

TEST_F(PointwellWindowTest, StartsWithSineAndAnEmptyResultList) {
    EXPECT_EQ(window.windowTitle(), "Pointwell");
    EXPECT_EQ(window.FormulaEditor()->text(), "sin(x)");
    EXPECT_EQ(window.XMinBox()->text(), "-10");
    EXPECT_EQ(window.YMaxBox()->text(), "10");
    EXPECT_EQ(Summary(), ".....");
    EXPECT_EQ(window.Results()->RowCount(), 0);
    EXPECT_TRUE(window.Progress()->isHidden());
    EXPECT_EQ(window.Graph()->PlotThickness(), 2);
    EXPECT_FALSE(window.Graph()->PanEnabled());
}

// At the design size every caption, the summary and the initial text are whole: before any analysis,
// with an empty list, and with a long summary.
TEST_F(PointwellWindowTest, TextsAreShownWhole) {
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(CutTexts(window), "");
    for (const auto& [formula, summary] :
         {std::pair{"sin(", "The formula could not be read."}, {"1/x", "No intercept point were found!"}}) {
        window.FormulaEditor()->setText(QString::fromLatin1(formula));
        QTest::mouseClick(window.InterceptButton(), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(Summary(), summary);
        EXPECT_EQ(CutTexts(window), "") << formula;
    }
}

TEST_F(PointwellWindowTest, ButtonsFillTheRowsWithIconsAndTheGraph) {
    window.show();
    QTest::mouseClick(window.InterceptButton(), Qt::LeftButton);
    EXPECT_EQ(Summary(), "8 intercept point(s) were found.");
    EXPECT_EQ(window.Results()->RowCount(), 8);
    EXPECT_EQ(RowText(0), "y-intercept at: (0,0)");
    EXPECT_EQ(RowText(7), "x-intercept at: (9.425,0)");
    EXPECT_EQ(window.Results()->RowIconOf(0), RowIcon::YIntercept);
    EXPECT_EQ(window.Results()->RowIconOf(7), RowIcon::XIntercept);
    EXPECT_EQ(window.Graph()->Storage().Point(8).PointX, 9.424778);

    window.FormulaEditor()->setText(QStringLiteral("3"));
    QTest::mouseClick(window.IncreaseButton(), Qt::LeftButton);
    EXPECT_EQ(window.Results()->RowCount(), 1);
    EXPECT_EQ(RowText(0), "contstant at: ]-10,10[");
    EXPECT_EQ(window.Results()->RowIconOf(0), RowIcon::None);

    window.FormulaEditor()->setText(QStringLiteral("x^3"));
    QTest::mouseClick(window.ConcavityButton(), Qt::LeftButton);
    EXPECT_EQ(Summary(), "1 infliction point(s) were found.");
    EXPECT_EQ(RowText(2), "infliction at: (0,0)");
    // f'' jumps from -2 to 2 at 0, where f' = 2|x| has no corner.
    window.FormulaEditor()->setText(QStringLiteral("sgn(x)*x^2"));
    QTest::mouseClick(window.ConcavityButton(), Qt::LeftButton);
    EXPECT_EQ(Summary(), "1 infliction point(s) were found.");
    ASSERT_EQ(window.Results()->RowCount(), 3);
    EXPECT_EQ(RowText(2), "infliction at: (0,0)");
    EXPECT_EQ(window.Results()->RowIconOf(2), RowIcon::Inflection);
    const plot::PointRecord& inflection = window.Graph()->Storage().Point(3);
    EXPECT_TRUE(inflection.PointUsed);
    EXPECT_EQ(inflection.PointX, 0);
    EXPECT_EQ(inflection.PointY, 0);

    // A check box shows the intercepts again, with the derivative curve as it now says.
    QTest::mouseClick(window.FirstDerivativeBox(), Qt::LeftButton);
    EXPECT_EQ(Summary(), "2 intercept point(s) were found.");
    EXPECT_TRUE(window.Graph()->Storage().Equation(2).EqText.startsWith("y="));
    QTest::mouseClick(window.FirstDerivativeBox(), Qt::LeftButton);
    EXPECT_TRUE(window.Graph()->Storage().Equation(2).EqText.isEmpty());
}

// Enter in the formula or any range box runs the analysis asked for last, on what the boxes now say.
TEST_F(PointwellWindowTest, EnterRunsTheAnalysisFromAnyBox) {
    window.show();
    QApplication::setActiveWindow(&window);
    window.FormulaEditor()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Summary(), "8 intercept point(s) were found.");

    QTest::mouseClick(window.IncreaseButton(), Qt::LeftButton);
    window.FormulaEditor()->setText(QStringLiteral("x^2+5"));
    window.FormulaEditor()->setFocus();
    const QString shown = Summary();
    enterpresses::PressShiftedEnters(QApplication::focusWidget());
    EXPECT_EQ(Summary(), shown);
    enterpresses::PressKeypadEnter(QApplication::focusWidget());
    EXPECT_EQ(Summary(), "1 critical point(s) were found.");
    EXPECT_EQ(RowText(0), "decreasing at: ]-10,0[");

    QLineEdit* boxes[] = {window.XMinBox(), window.XMaxBox(), window.YMinBox(), window.YMaxBox()};
    const char* typed[] = {"-4abc", "6", "-30", "40"};
    for (int i = 0; i < 4; ++i) {
        boxes[i]->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed[i]));
        const QString before = RowText(0);
        enterpresses::PressShiftedEnters(QApplication::focusWidget());
        EXPECT_EQ(boxes[i]->text(), typed[i]);
        EXPECT_EQ(RowText(0), before);
        if (i % 2 == 0) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            enterpresses::PressKeypadEnter(QApplication::focusWidget());
        }
        EXPECT_EQ(window.Results()->RowCount(), 3) << typed[i];
    }
    EXPECT_EQ(window.XMinBox()->text(), "-4");
    EXPECT_EQ(RowText(0), "decreasing at: ]-4,0[");
    EXPECT_EQ(RowText(1), "increasing at: ]0,6[");
    EXPECT_EQ(window.Graph()->yMax(), 40);
}

// Every listed point is marked, however many: sin(x) on [-1000, 1000] has the roots k*pi for |k| <= 318
// (318*pi = 999.03) besides its y-intercept, 638 points, past the graph's 300 numbered slots.
TEST_F(PointwellWindowTest, EveryListedPointIsMarked) {
    window.show();
    SetRange("-1000", "1000");
    QTest::mouseClick(window.InterceptButton(), Qt::LeftButton);
    EXPECT_EQ(Summary(), "638 intercept point(s) were found.");
    const plot::PlotStorage& storage = window.Graph()->Storage();
    ASSERT_EQ(storage.morePoints.size(), 638u - plot::PlotStorage::PointCount);
    const double pi = std::acos(-1.0);
    EXPECT_NEAR(storage.morePoints.back().PointX, 318 * pi, 1e-6);
    // The mark of the root 100*pi is in the picture, in the x-intercepts' red (beside the axis, which
    // lies over it).
    const plot::PlotTransform& transform = window.Graph()->Transform();
    const QPoint centre(static_cast<int>(std::lround(transform.ToScreenX(100 * pi))),
                        static_cast<int>(std::lround(transform.ToScreenY(0))) - 3);
    EXPECT_EQ(window.Graph()->Picture().pixelColor(centre), QColor(255, 0, 0));

    // A new analysis clears them all.
    window.FormulaEditor()->setText(QStringLiteral("x"));
    QTest::mouseClick(window.InterceptButton(), Qt::LeftButton);
    EXPECT_TRUE(storage.morePoints.empty());
}

TEST_F(PointwellWindowTest, GrownRangeIsWrittenBackIntoTheBoxes) {
    window.FormulaEditor()->setText(QStringLiteral("20-(x-1)^2"));
    QTest::mouseClick(window.IncreaseButton(), Qt::LeftButton);
    EXPECT_EQ(window.YMaxBox()->text(), "24");
    EXPECT_EQ(window.Graph()->yMax(), 24);
}

TEST_F(PointwellWindowTest, RangeBoxesAreCleanedAndFaultyRangesClearTheResults) {
    window.show();
    QApplication::setActiveWindow(&window);
    for (const auto& [typed, cleaned] :
         {std::pair{"12abc", "12"}, {"abc", "0"}, {"1e3", "1000"}, {"2,5", "2,5"}}) {
        window.YMaxBox()->setFocus();
        window.YMaxBox()->setText(QString::fromLatin1(typed));
        window.XMinBox()->setFocus();
        EXPECT_EQ(window.YMaxBox()->text(), cleaned) << typed;
    }
    // The comma is refused, visibly.
    EXPECT_TRUE(window.YMaxBox()->styleSheet().contains("255, 0, 0"));
    QTest::mouseClick(window.InterceptButton(), Qt::LeftButton);
    EXPECT_EQ(Summary(), "Write decimals with a point, not a comma.");
    window.YMaxBox()->setText(QStringLiteral("10"));

    QTest::mouseClick(window.InterceptButton(), Qt::LeftButton);
    ASSERT_EQ(window.Results()->RowCount(), 8);
    SetRange("5", "5");
    QTest::mouseClick(window.InterceptButton(), Qt::LeftButton);
    EXPECT_EQ(Summary(), "The range is empty.");
    EXPECT_EQ(window.Results()->RowCount(), 0);
    EXPECT_FALSE(window.Graph()->Storage().Point(1).PointUsed);
    EXPECT_TRUE(window.Graph()->Storage().Equation(1).EqText.isEmpty());
    EXPECT_TRUE(window.XMinBox()->styleSheet().contains("255, 0, 0"));
    EXPECT_TRUE(window.YMinBox()->styleSheet().isEmpty());

    SetRange("-5", "5");
    QTest::mouseClick(window.InterceptButton(), Qt::LeftButton);
    EXPECT_EQ(Summary(), "4 intercept point(s) were found.");
    EXPECT_TRUE(window.XMinBox()->styleSheet().isEmpty());
}

TEST_F(PointwellWindowTest, ResizingMovesTheGraphsRightEdgeWithTheWindow) {
    window.show();
    window.resize(900, 600);
    QApplication::processEvents();
    EXPECT_EQ(window.GraphGroup()->geometry().right() + 1, 900 - platform::PixelsFromTwips(1185));
    EXPECT_EQ(window.GraphGroup()->geometry().bottom() + 1, 600 - platform::PixelsFromTwips(120));
    EXPECT_EQ(window.EvaluateGroup()->width(), platform::PixelsFromTwips(4695));
}

// A click during an analysis stops it and runs the clicked one; the controls stay live meanwhile.
TEST_F(PointwellWindowTest, AClickDuringAnAnalysisReplacesIt) {
    window.show();
    SetRange("-300", "300");
    bool clicked = false;
    QTimer::singleShot(0, &window, [&] {
        clicked = true;
        EXPECT_TRUE(window.Solving());
        EXPECT_FALSE(window.Progress()->isHidden());
        EXPECT_TRUE(window.ConcavityButton()->isEnabled());
        EXPECT_FALSE(window.FormulaEditor()->isReadOnly());
        window.FormulaEditor()->setText(QStringLiteral("x^3"));
        QTest::mouseClick(window.ConcavityButton(), Qt::LeftButton);
    });
    QTest::mouseClick(window.InterceptButton(), Qt::LeftButton);
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(window.Solving());
    EXPECT_EQ(Summary(), "1 infliction point(s) were found.");
    EXPECT_EQ(RowText(0), "convex at: ]-300,0[");
    EXPECT_EQ(window.Results()->RowCount(), 3);
    EXPECT_TRUE(window.Progress()->isHidden());
}

// Closing stops the analysis wherever it is, in the scan or while the rows come in; the window closes
// once the analysis has unwound, and a closed window starts none.
TEST_F(PointwellWindowTest, CloseDuringAnAnalysisStopsItAtAnyStage) {
    {
        PointwellWindow scanning(nullptr, 0);
        scanning.show();
        scanning.XMinBox()->setText(QStringLiteral("-10000"));
        scanning.XMaxBox()->setText(QStringLiteral("10000"));
        QTimer::singleShot(0, &scanning, [&] {
            EXPECT_FALSE(scanning.close());
            EXPECT_TRUE(scanning.isVisible());
        });
        QTest::mouseClick(scanning.InterceptButton(), Qt::LeftButton);
        EXPECT_FALSE(scanning.Solving());
        EXPECT_EQ(scanning.Results()->Summary()->text(), ".....");  // stopped in the scan
        QTRY_VERIFY(!scanning.isVisible());
        QTest::mouseClick(scanning.InterceptButton(), Qt::LeftButton);
        EXPECT_EQ(scanning.Results()->Summary()->text(), ".....");
    }
    // Closed as soon as the first slice of rows shows.
    window.show();
    SetRange("-2000", "2000");
    QObject::connect(window.Results()->List()->model(), &QAbstractItemModel::rowsInserted, &window,
                     [this] { window.close(); });
    QTest::mouseClick(window.IncreaseButton(), Qt::LeftButton);
    EXPECT_FALSE(window.Solving());
    EXPECT_GT(window.Results()->RowCount(), 0);
    EXPECT_LT(window.Results()->RowCount(), 2000);  // the whole list has over 2500 rows
    EXPECT_EQ(Summary(), ".....");
    QTRY_VERIFY(!window.isVisible());
}

}  // namespace
}  // namespace analysis
