/*
 * Checks the Plot's pointer handling, zooming, sizing and showing. PanTest shows a 400 by 400 Plot
 * over the default range -10..10, so 20 pixels make one unit: x = -10 + px / 20 and y = 10 - py /
 * 20. It records every PlotMouseMove. A left press anchors a drag that pans the range, and
 * PointerReadout formats the coordinate label. ZoomIn and ZoomOut scale about the centre by √2 and
 * refuse steps that rounding or overflow would spoil. Other tests check that resizing lays out the
 * children and redraws, and that showing keeps the last picture.
 */
#include "plot/plot.h"
#include "tests/support/plotchildren.h"
#include "tests/support/plotpixels.h"

#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QTest>

#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The arguments of one PlotMouseMove, in order.
struct MouseMove {
    double x;
    double y;
    short button;
};

struct PanTest : testing::Test {
    Plot plot;
    std::vector<MouseMove> moves;
    PanTest() {
        plot.resize(400, 400);
        plot.show();
        EXPECT_TRUE(plot.RePlot());
        QObject::connect(&plot, &Plot::PlotMouseMove, [this](double x, double y, short button) {
            moves.push_back({x, y, button});
        });
    }
    // Releasing both buttons keeps a press from leaking into the next test.
    ~PanTest() override {
        // QTest remembers pressed buttons across tests.
        QTest::mouseRelease(&plot, Qt::LeftButton, {}, QPoint(1, 1));
        QTest::mouseRelease(&plot, Qt::RightButton, {}, QPoint(1, 1));
    }
};

TEST_F(PanTest, NoHostEventsBeforeTheFirstLeftPressButTheLabelFollows) {
    QTest::mouseMove(&plot, QPoint(300, 100));
    EXPECT_TRUE(moves.empty());
    // At pixel (300, 100): x = -10 + 300 / 20 = 5, and y = 10 - 100 / 20 = 5.
    EXPECT_EQ(CoordinateLabelOf(plot)->text(), "x: 5\ny: 5");
    QTest::mousePress(&plot, Qt::RightButton, {}, QPoint(300, 100));
    QTest::mouseMove(&plot, QPoint(310, 100));
    EXPECT_TRUE(moves.empty());  // a right press sets no anchors
}

TEST_F(PanTest, DragKeepsThePointUnderThePointer) {
    QTest::mousePress(&plot, Qt::LeftButton, {}, QPoint(200, 200));
    QTest::mouseMove(&plot, QPoint(220, 200));
    // A drag of 20 pixels to the right is one unit, so the range moves from -10..10 to -11..9.
    EXPECT_DOUBLE_EQ(plot.xMin(), -11);
    EXPECT_DOUBLE_EQ(plot.xMax(), 9);
    EXPECT_DOUBLE_EQ(plot.yMin(), -10);
    EXPECT_DOUBLE_EQ(plot.yMax(), 10);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_DOUBLE_EQ(moves[0].x, 0);  // computed with the new range: the pressed point
    EXPECT_DOUBLE_EQ(moves[0].y, 0);
    EXPECT_EQ(moves[0].button, 1);
    QTest::mouseMove(&plot, QPoint(220, 160));
    // 40 pixels up is two units.
    EXPECT_DOUBLE_EQ(plot.yMin(), -12);  // dragged up: the view moves down
    EXPECT_DOUBLE_EQ(plot.yMax(), 8);

    const qint64 before = plot.Picture().cacheKey();
    QTest::mouseRelease(&plot, Qt::LeftButton, {}, QPoint(220, 160));
    EXPECT_NE(plot.Picture().cacheKey(), before);  // full redraw on release
    // After the pan, pixel 220 is the pressed point, world x 0.
    EXPECT_DOUBLE_EQ(plot.Transform().ToWorldX(220), 0);
}

TEST_F(PanTest, WithoutPanningTheRangeStaysButTheHostStillHearsTheMoves) {
    plot.setPanEnabled(false);
    QTest::mousePress(&plot, Qt::LeftButton, {}, QPoint(200, 200));
    QTest::mouseMove(&plot, QPoint(220, 200));
    EXPECT_EQ(plot.xMin(), -10);
    EXPECT_EQ(plot.xMax(), 10);
    ASSERT_EQ(moves.size(), 1u);
    // The range stays, so pixel 220 reads (220 / 20) - 10 = 1.
    EXPECT_DOUBLE_EQ(moves[0].x, 1);
    EXPECT_EQ(CoordinateLabelOf(plot)->text(), "x: 1\ny: 0");
    const qint64 before = plot.Picture().cacheKey();
    QTest::mouseRelease(&plot, Qt::LeftButton, {}, QPoint(220, 200));
    EXPECT_EQ(plot.Picture().cacheKey(), before);  // no redraw
    EXPECT_EQ(plot.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(PanTest, MovesAfterAPressReportWithoutButtons) {
    QTest::mousePress(&plot, Qt::LeftButton, {}, QPoint(200, 200));
    QTest::mouseRelease(&plot, Qt::LeftButton, {}, QPoint(200, 200));
    moves.clear();
    QTest::mouseMove(&plot, QPoint(100, 300));
    ASSERT_EQ(moves.size(), 1u);
    // (100, 300) gives -10 + 5 = -5 and 10 - 15 = -5, with button 0 once the button is released.
    EXPECT_DOUBLE_EQ(moves[0].x, -5);
    EXPECT_DOUBLE_EQ(moves[0].y, -5);
    EXPECT_EQ(moves[0].button, 0);
    EXPECT_EQ(plot.xMin(), -10);
    EXPECT_EQ(plot.cursor().shape(), Qt::CrossCursor);
}

TEST(PointerReadout, RoundsToFiveDecimalsHalvesToEven) {
    EXPECT_EQ(Plot::PointerReadout(2, -0.5), "x: 2\ny: -0.5");
    // 1.234565 to five decimals gives 1.23456, and 0.0000049 rounds to 0.
    EXPECT_EQ(Plot::PointerReadout(1.234565, 0.0000049), "x: 1.23456\ny: 0");
    EXPECT_EQ(Plot::PointerReadout(1e20, -1.000004), "x: 1E+20\ny: -1");
}

// Where five decimals cannot tell neighbouring pixels apart, the read-out shows as many as can, tiny
// values with an exponent; huge ones have theirs whatever the pixel.
TEST_F(PanTest, ReadsOutTinyAndHugeValuesWithAnExponent) {
    struct Case {
        double xMin, xMax, yMin, yMax;
        QPoint at;
        const char* text;
    };
    // In the first case pixel 100 is a quarter of the way: x = 1e-300 + 0.25e-300 = 1.25e-300, and
    // y = 1e300 - 0.25 · 2e300 = 5e299. The second gives -1e-7 + 0.75 · 2e-7 = 5e-8. In the third
    // a pixel is 1e-6 wide, so pixel 201 gives 0.250201, with six decimals.
    const Case cases[] = {
        {1e-300, 2e-300, -1e300, 1e300, {100, 100}, "x: 1.25E-300\ny: 5E+299"},
        {-1e-7, 1e-7, -10, 10, {300, 200}, "x: 5E-08\ny: 0"},
        {0.25, 0.2504, -10, 10, {201, 120}, "x: 0.250201\ny: 4"},
    };
    for (const Case& c : cases) {
        plot.SetRange(c.xMin, c.xMax, c.yMin, c.yMax);
        ASSERT_TRUE(plot.RePlot());
        QTest::mouseMove(&plot, c.at);
        EXPECT_EQ(CoordinateLabelOf(plot)->text(), c.text);
    }
    // a pixel a millionth of the value: 8 significant digits
    EXPECT_EQ(Plot::PointerReadout(1.2345678901e-300, 2, 1e-306, 1), "x: 1.2345679E-300\ny: 2");
}

TEST(PointerReadout, UsesTheUsersDecimalMark) {
    // The default locale is restored afterwards, so other tests keep theirs.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Plot::PointerReadout(2.5, -0.125), "x: 2,5\ny: -0,125");
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(Plot::PointerReadout(2.5, -0.125), "x: 2.5\ny: -0.125");
    QLocale::setDefault(previous);
}

struct ZoomCase {
    ZoomAxis axis;
    bool in;
    double xMin, xMax, yMin, yMax;
};

TEST(Zoom, AboutTheCentreAlongTheChosenAxes) {
    const double a = 10 / std::sqrt(2.0);
    const double b = 10 * std::sqrt(2.0);
    const std::vector<ZoomCase> cases = {
        {ZoomAxis::ZoomXandY, true, -a, a, -a, a}, {ZoomAxis::ZoomX, true, -a, a, -10, 10},
        {ZoomAxis::ZoomY, true, -10, 10, -a, a},   {ZoomAxis::ZoomXandY, false, -b, b, -b, b},
        {ZoomAxis{5}, true, -10, 10, -10, 10},
    };
    for (const ZoomCase& c : cases) {
        Plot plot;
        plot.resize(400, 300);
        plot.setZoom(c.axis);
        const qint64 before = plot.Picture().cacheKey();
        c.in ? plot.ZoomIn() : plot.ZoomOut();
        EXPECT_NEAR(plot.xMin(), c.xMin, 1e-12);
        EXPECT_NEAR(plot.xMax(), c.xMax, 1e-12);
        EXPECT_NEAR(plot.yMin(), c.yMin, 1e-12);
        EXPECT_NEAR(plot.yMax(), c.yMax, 1e-12);
        EXPECT_NE(plot.Picture().cacheKey(), before);  // always redraws
    }
}

// The centre (4, 0) stays fixed, so zooming in and back out restores 0..8 and -2..2.
TEST(Zoom, InThenOutRestoresAndFollowsThePannedCentre) {
    Plot plot;
    plot.resize(400, 400);
    plot.SetRange(0, 8, -2, 2);
    plot.ZoomIn();
    plot.ZoomOut();
    EXPECT_NEAR(plot.xMin(), 0, 1e-12);
    EXPECT_NEAR(plot.xMax(), 8, 1e-12);
    EXPECT_NEAR(plot.yMin(), -2, 1e-12);
    EXPECT_NEAR(plot.yMax(), 2, 1e-12);
}

// 200 steps shrink the width until one more √2 step would drop below 1e-9 times the centre's size.
// For centre 5, the width ends between 5e-9 and 1e-8.
TEST(Zoom, StopsWholeBeforeTheRangeIsLostInRounding) {
    for (const double centre : {5.0, -1e6, 1e12, 3e-5}) {
        Plot plot;
        plot.resize(400, 400);
        const double half = std::max(1.0, std::abs(centre));
        plot.SetRange(centre - half, centre + half, centre - half, centre + half);
        for (int i = 0; i < 200; ++i)
            plot.ZoomIn();
        const double magnitude = std::abs(centre) + 1e-300;
        EXPECT_GE(plot.xMax() - plot.xMin(), 1e-9 * magnitude) << centre;
        EXPECT_LT(plot.xMax() - plot.xMin(), 2e-9 * magnitude) << centre;  // one more step was refused
        // both axes were refused together: the view stays square
        EXPECT_DOUBLE_EQ(plot.xMax() - plot.xMin(), plot.yMax() - plot.yMin()) << centre;
        EXPECT_TRUE(plot.RePlot()) << centre;
    }
}

TEST(Zoom, ARangeWithoutWidthIsNeverReached) {
    Plot plot;
    plot.resize(400, 400);
    // An x width of one ulp at 1 can shrink no further. The step is refused whole, so y stays at
    // -10..10.
    plot.SetRange(1, std::nextafter(1.0, 2.0), -10, 10);
    plot.setShowGrid(false);
    for (int i = 0; i < 5; ++i)
        plot.ZoomIn();
    EXPECT_LT(plot.xMin(), plot.xMax());
    EXPECT_EQ(plot.yMin(), -10);  // the refused step changed no axis

    plot.SetRange(-1e308, 1e308, -1, 1);
    // The step is refused, so both ranges keep their values.
    plot.ZoomOut();  // would overflow
    EXPECT_EQ(plot.xMax(), 1e308);
    EXPECT_EQ(plot.yMax(), 1);
}

TEST(Resize, LaysOutProgressBarAndLabelAndRedrawsFromConstruction) {
    Plot plot;  // no property bag: the defaults hold from construction
    plot.resize(500, 300);
    plot.show();
    // The first render happens from the event loop, not inside show().
    QCoreApplication::processEvents();  // the graph is drawn from the event loop
    // The progress bar sits 60 pixels from the right edge and 20 from the bottom; the label sits
    // 12 from the left and 50 above the bottom.
    EXPECT_EQ(ProgressBarOf(plot)->geometry(), QRect(440, 280, 50, 10));
    EXPECT_EQ(CoordinateLabelOf(plot)->x(), 12);
    EXPECT_EQ(CoordinateLabelOf(plot)->y(), 300 - CoordinateLabelOf(plot)->height() - 50);
    EXPECT_EQ(plot.Picture().size(), QSize(500, 300));
    plot.resize(600, 400);
    QCoreApplication::processEvents();
    EXPECT_EQ(plot.Picture().size(), QSize(600, 400));
}

// A host that lays the graph out and never touches its properties, as the main window does.
TEST(Resize, GraphInAHostLayoutFollowsEverySizeOfTheHost) {
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    // With no margins, the Plot's size equals the host's, so each host size must reach the
    // picture.
    layout->setContentsMargins(0, 0, 0, 0);
    auto* plot = new Plot;
    layout->addWidget(plot);
    plot->AddPoint(1, 0, 0, ParaType::Cartesian, 255, true);
    for (const QSize size : {QSize(700, 500), QSize(900, 650), QSize(400, 300)}) {
        host.resize(size);
        host.show();
        QCoreApplication::processEvents();
        ASSERT_EQ(plot->size(), size);
        const QImage shown = plot->grab().toImage();
        ASSERT_EQ(plot->Picture().size(), size);
        // the whole graph: the point at the centre and the frame's bottom edge on the last rows
        EXPECT_TRUE(Near(Pixel(shown, size.width() / 2, size.height() / 2), QColor(255, 0, 0)));
        const QColor frame = Pixel(shown, size.width() / 3, size.height() - 2);
        EXPECT_TRUE(frame.blue() > 200 && frame.red() < 120 && frame.green() < 120)
            << frame.name().toStdString();
    }
}

TEST(Show, FirstShowingGivesTheAxesAndShowingAgainKeepsTheFullPicture) {
    Plot plot;
    plot.resize(600, 600);
    plot.show();
    QImage shown = plot.grab().toImage();
    // At 600 pixels over -10..10 one unit is 30 pixels, and the y axis runs down the middle.
    EXPECT_TRUE(Near(Pixel(shown, 299, 50), QColor(0, 0, 255)));  // the y axis

    plot.setShowGrid(false);
    // 300 + 5 · 30 = 450 and 300 - 5 · 30 = 150.
    plot.AddPoint(1, 5, 5, ParaType::Cartesian, 255, true);  // at (450, 150)
    ASSERT_TRUE(plot.RePlot());
    plot.hide();
    plot.show();
    shown = plot.grab().toImage();
    EXPECT_TRUE(Near(Pixel(shown, 450, 150), QColor(255, 0, 0)));
}

// At 200 pixels one unit is 10: (5, 5) lands at (150, 50), and showing must not replace that
// render.
TEST(Show, APictureRenderedBeforeTheFirstShowingStays) {
    Plot plot;
    plot.resize(200, 200);
    plot.AddPoint(1, 5, 5, ParaType::Cartesian, 255, true);
    ASSERT_TRUE(plot.RePlot());
    plot.show();
    EXPECT_TRUE(Near(Pixel(plot.grab().toImage(), 150, 50), QColor(255, 0, 0)));
}

}  // namespace
