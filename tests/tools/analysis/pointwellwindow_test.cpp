#include "tools/analysis/pointwellwindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "platform/commandbars/commandicons.h"
#include "platform/mathedit/mathedit.h"
#include "platform/twips.h"
#include "plot/plot.h"
#include "tools/analysis/resultrows.h"

namespace analysis {
namespace {

class PointwellWindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        platform::CommandIcons::setDirectory(QStringLiteral(CURVETTA_SOURCE_ICONS));
    }
    static void TearDownTestSuite() { platform::CommandIcons::setDirectory(QString()); }

    void SetRange(const char* xMin, const char* xMax) {
        window.XMinBox()->setText(QString::fromLatin1(xMin));
        window.XMaxBox()->setText(QString::fromLatin1(xMax));
    }
    QString Summary() const { return window.Results()->Summary()->text(); }
    QString RowText(int row) const { return window.Results()->RowText(row)->text(); }

    PointwellWindow window;
};

TEST_F(PointwellWindowTest, StartsWithSineAndAnEmptyResultList) {
    EXPECT_EQ(window.windowTitle(), "Pointwell");
    EXPECT_EQ(window.FormulaEditor()->text(), "sin(x)");
    EXPECT_EQ(window.XMinBox()->text(), "-10");
    EXPECT_EQ(window.YMaxBox()->text(), "10");
    EXPECT_EQ(Summary(), ".....");
    EXPECT_EQ(window.Results()->RowCount(), 1);
    EXPECT_TRUE(window.Results()->RowText(0)->isHidden());
    EXPECT_TRUE(window.Progress()->isHidden());
    EXPECT_EQ(window.Graph()->PlotThickness(), 2);
    EXPECT_FALSE(window.Graph()->PanEnabled());
}

TEST_F(PointwellWindowTest, ButtonsFillTheRowsWithIconsAndTheGraph) {
    window.show();
    QTest::mouseClick(window.InterceptButton(), Qt::LeftButton);
    EXPECT_EQ(Summary(), "8 intercept point(s) were found.");
    EXPECT_EQ(window.Results()->RowCount(), 8);
    EXPECT_EQ(RowText(0), "y-intercept at: (0,0)");
    EXPECT_EQ(RowText(7), "x-intercept at: (9.425,0)");
    EXPECT_FALSE(window.Results()->RowIconButton(7)->icon().isNull());
    EXPECT_TRUE(window.Results()->RowIconButton(0)->text().isEmpty());
    EXPECT_EQ(window.Graph()->Storage().Point(8).PointX, 9.424778);

    window.FormulaEditor()->setText(QStringLiteral("3"));
    QTest::mouseClick(window.IncreaseButton(), Qt::LeftButton);
    EXPECT_EQ(window.Results()->RowCount(), 1);
    EXPECT_EQ(RowText(0), "contstant at: ]-10,10[");
    EXPECT_TRUE(window.Results()->RowIconButton(0)->icon().isNull());

    window.FormulaEditor()->setText(QStringLiteral("x^3"));
    QTest::mouseClick(window.ConcavityButton(), Qt::LeftButton);
    EXPECT_EQ(Summary(), "1 infliction point(s) were found.");
    EXPECT_EQ(RowText(2), "infliction at: (0,0)");

    // A check box shows the intercepts again, with the derivative curve as it now says.
    QTest::mouseClick(window.FirstDerivativeBox(), Qt::LeftButton);
    EXPECT_EQ(Summary(), "2 intercept point(s) were found.");
    EXPECT_TRUE(window.Graph()->Storage().Equation(2).EqText.startsWith("y="));
    QTest::mouseClick(window.FirstDerivativeBox(), Qt::LeftButton);
    EXPECT_TRUE(window.Graph()->Storage().Equation(2).EqText.isEmpty());
}

TEST_F(PointwellWindowTest, GrownRangeIsWrittenBackIntoTheBoxes) {
    window.FormulaEditor()->setText(QStringLiteral("20-(x-1)^2"));
    QTest::mouseClick(window.IncreaseButton(), Qt::LeftButton);
    EXPECT_EQ(window.YMaxBox()->text(), "24");
    EXPECT_EQ(window.Graph()->yMax(), 24);
}

TEST_F(PointwellWindowTest, RangeBoxesAreCleanedAndFaultyRangesStopTheAnalysis) {
    window.show();
    QApplication::setActiveWindow(&window);
    for (const auto& [typed, cleaned] : {std::pair{"12abc", "12"}, {"abc", "0"}, {"1e3", "1000"}}) {
        window.YMaxBox()->setFocus();
        window.YMaxBox()->setText(QString::fromLatin1(typed));
        window.XMinBox()->setFocus();
        EXPECT_EQ(window.YMaxBox()->text(), cleaned) << typed;
    }

    SetRange("5", "5");
    QTest::mouseClick(window.InterceptButton(), Qt::LeftButton);
    EXPECT_EQ(Summary(), ".....");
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

// Clicks during a solve find the controls disabled and cannot start a second analysis; the first one's
// result stays whole.
TEST_F(PointwellWindowTest, ClicksDuringASolveDoNotDisturbIt) {
    window.show();
    SetRange("-300", "300");
    bool checked = false;
    QTimer::singleShot(0, &window, [&] {
        checked = true;
        EXPECT_TRUE(window.Solving());
        EXPECT_FALSE(window.Progress()->isHidden());
        EXPECT_FALSE(window.ConcavityButton()->isEnabled());
        EXPECT_FALSE(window.SecondDerivativeBox()->isEnabled());
        EXPECT_TRUE(window.FormulaEditor()->isReadOnly());
        EXPECT_TRUE(window.XMaxBox()->isReadOnly());
        QTest::mouseClick(window.ConcavityButton(), Qt::LeftButton);
        QTest::mouseClick(window.SecondDerivativeBox(), Qt::LeftButton);
        window.ConcavityButton()->click();
    });
    QTest::mouseClick(window.InterceptButton(), Qt::LeftButton);
    EXPECT_TRUE(checked);
    EXPECT_EQ(Summary(), "192 intercept point(s) were found.");
    EXPECT_FALSE(window.SecondDerivativeBox()->isChecked());
    EXPECT_TRUE(window.ConcavityButton()->isEnabled());
    EXPECT_FALSE(window.FormulaEditor()->isReadOnly());
    EXPECT_TRUE(window.Progress()->isHidden());
}

// Closing during a solve cancels it; the window closes once the analysis has unwound.
TEST_F(PointwellWindowTest, CloseDuringASolveCancelsItAndClosesAfterwards) {
    window.show();
    SetRange("-100000", "100000");
    QTimer::singleShot(0, &window, [&] {
        EXPECT_FALSE(window.close());
        EXPECT_TRUE(window.isVisible());
    });
    QTest::mouseClick(window.InterceptButton(), Qt::LeftButton);
    EXPECT_FALSE(window.Solving());
    EXPECT_EQ(Summary(), ".....");  // the analysis stopped where it was
    EXPECT_TRUE(window.isVisible());
    QTRY_VERIFY(!window.isVisible());
    // A closed window starts no analysis.
    QTest::mouseClick(window.InterceptButton(), Qt::LeftButton);
    EXPECT_EQ(Summary(), ".....");
}

}  // namespace
}  // namespace analysis
