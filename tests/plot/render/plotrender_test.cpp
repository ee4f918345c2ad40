/*
 * Tests the rendering of a Plot widget and of PlotRender. They cover background and checkerboard
 * pixels, transparent PNG export, whether points and curves lie over the axes and grid, and
 * failures on degenerate or overflowing ranges. They also cover screen-to-world transforms, the
 * separation of the state of two widgets, and the clamping of quality. Most tests resize a 512 by
 * 512 plot with the default -10..10 range, so world 0 falls at pixel 256 and one unit spans 25.6
 * pixels.
 */
#include "plot/render/plotrender.h"
#include "plot/plot.h"
#include "tests/support/fakehost.h"
#include "tests/support/plotpixels.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The light checkerboard tile that the widget shows behind a transparent background.
const QColor kChecker(0xE8, 0xE8, 0xE8);

struct RenderTest : testing::Test {
    Plot plot;
    RenderTest() { plot.resize(512, 512); }
};

TEST_F(RenderTest, EmptyRenderIsBackgroundGridAxesAndNumbers) {
    plot.setBackgroundColor(0x00FFFF);  // yellow in OLE order
    ASSERT_TRUE(plot.RePlot());
    EXPECT_EQ(plot.Picture().size(), QSize(512, 512));
    EXPECT_TRUE(Near(Pixel(plot.Picture(), 100, 300), QColor(255, 255, 0)));
    // Column 255 lies on the y axis, at the centre of the default range, and the axis is drawn
    // blue.
    EXPECT_TRUE(Near(Pixel(plot.Picture(), 255, 300), QColor(0, 0, 255)));
}

TEST_F(RenderTest, TransparentBackgroundShowsTheCheckerboard) {
    plot.setTransparentBackground(true);
    plot.setBackgroundColor(0xFF0000);  // blue
    plot.setShowGrid(false);
    ASSERT_TRUE(plot.RePlot());
    const QImage image = plot.Picture();
    // 20-pixel tiles: light squares top left and bottom right, background at the other two.
    EXPECT_TRUE(Near(Pixel(image, 45, 45), kChecker));
    EXPECT_TRUE(Near(Pixel(image, 55, 55), kChecker));
    EXPECT_TRUE(Near(Pixel(image, 55, 45), QColor(0, 0, 255)));
    EXPECT_TRUE(Near(Pixel(image, 45, 55), QColor(0, 0, 255)));
    // On screen even a transparent background is opaque, because the checkerboard fills it.
    EXPECT_EQ(Pixel(image, 45, 45).alpha(), 255);
}

TEST_F(RenderTest, TransparentPngHasNoCheckerboardAndAFullyTransparentBackground) {
    QTemporaryDir dir;
    plot.setTransparentBackground(true);
    const QString path = dir.filePath("graph.png");
    ASSERT_TRUE(plot.SaveGraphAsPicture(path, ImageFormat::PNG));
    const QImage file(path);
    ASSERT_EQ(file.size(), QSize(512, 512));
    // Both a light tile's place and a background tile's place are fully transparent in the file.
    EXPECT_EQ(Pixel(file, 45, 45).alpha(), 0);
    EXPECT_EQ(Pixel(file, 55, 45).alpha(), 0);
    EXPECT_EQ(Pixel(file, 255, 100).alpha(), 255);  // the axis is opaque
    // The widget shows the checkerboard again.
    EXPECT_TRUE(Near(Pixel(plot.Picture(), 45, 45), kChecker));
}

TEST_F(RenderTest, RingOnATransparentBackgroundHasAnOpaqueInside) {
    QTemporaryDir dir;
    plot.setTransparentBackground(true);
    plot.setShowGrid(false);
    plot.AddPoint(1, 5, -5);
    const QString path = dir.filePath("ring.png");
    ASSERT_TRUE(plot.SaveGraphAsPicture(path, ImageFormat::PNG));
    const QImage file(path);
    // The point at (5, -5) maps to pixel (384, 384): 256 + 5 × 25.6 = 384 across, and 256 + 128 =
    // 384 down. Its inside is white and opaque.
    EXPECT_EQ(Pixel(file, 384, 384), QColor(255, 255, 255));
    // 36 pixels right of the centre lies outside the ring, so it is transparent background.
    EXPECT_EQ(Pixel(file, 420, 384).alpha(), 0);
}

TEST_F(RenderTest, PointsAreDrawnWhateverThePlotType) {
    plot.setShowGrid(false);
    plot.AddPoint(1, -5, 5, ParaType::Cartesian, 255, true);
    for (LastType type : {LastType::Inequality, LastType::Parametric, LastType::PlotNothing, LastType{9}}) {
        plot.setPlotType(type);
        ASSERT_TRUE(plot.RePlot());
        // The point at (-5, 5), in colour 255 (red in OLE order), maps to pixel (128, 128)
        // whatever the plot type.
        EXPECT_TRUE(Near(Pixel(plot.Picture(), 128, 128), QColor(255, 0, 0)));
    }
}

// Every curve lies over the axes and the grid, the first of several curves and a parametric curve
// as much as the last: a curve along the x axis, and one along a grid line, shows in its own colour.
TEST_F(RenderTest, CurvesLieOverTheAxesAndTheGrid) {
    const QColor red(255, 0, 0);
    plot.setPlotThickness(3);
    plot.AddEquation(1, "y=0", 255);
    plot.AddEquation(2, "y=5", 0xFF00);  // on a grid line of the default range
    plot.AddEquation(3, "y=-9", 0xFF00);
    ASSERT_TRUE(plot.RePlot());
    // Row 256 is both the x axis and the curve y=0, and the red curve must win there.
    EXPECT_TRUE(Near(Pixel(plot.Picture(), 100, 256), red));
    // y=5 maps to row 128, which is a grid line of the default range.
    EXPECT_TRUE(Near(Pixel(plot.Picture(), 100, 128), QColor(0, 255, 0)));
    plot.AddParametric("t", "0", -10, 10, ParaType::Cartesian, 255);
    plot.setPlotType(LastType::Parametric);
    ASSERT_TRUE(plot.RePlot());
    EXPECT_TRUE(Near(Pixel(plot.Picture(), 100, 256), red));
}

TEST_F(RenderTest, ZeroWidthOrHeightFailsAndKeepsThePreviousPictureWhateverIsShown) {
    // Nothing shown but a point: the range alone refuses the render.
    plot.setShowGrid(false);
    plot.setShowAxis(false);
    plot.setShowNumbers(false);
    plot.setShowTips(false);
    plot.setShowOuterFrame(false);
    plot.AddPoint(1, 0, 0);
    // This first render succeeds, so before and scales hold a valid state to compare against.
    ASSERT_TRUE(plot.RePlot());
    const QImage before = plot.Picture();
    const plot::PlotTransform scales = plot.Transform();
    // The first range has zero width in x and the second has zero height in y; each must fail
    // alone.
    for (auto range : {std::array<double, 4>{1, 1, -10, 10}, std::array<double, 4>{-10, 10, 3, 3}}) {
        plot.SetRange(range[0], range[1], range[2], range[3]);
        QString description;
        EXPECT_FALSE(plot.RePlot(&description));
        EXPECT_EQ(description, "Division by zero");
        EXPECT_EQ(plot.Picture(), before);
        EXPECT_EQ(plot.Transform().xScale, scales.xScale);
    }
}

TEST_F(RenderTest, OverflowingRangeFailsInsteadOfDrawingNonsense) {
    // The range spans 3.4e308, more than a double can hold, so computing the width overflows.
    plot.SetRange(-1.7e308, 1.7e308, -10, 10);
    QString description;
    EXPECT_FALSE(plot.RePlot(&description));
    EXPECT_EQ(description, "Overflow");
}

TEST_F(RenderTest, HugeAndTinyRangesDrawWithoutFailing) {
    for (auto range :
         {std::array<double, 4>{-1e300, 1e300, -1e-300, 1e-300}, std::array<double, 4>{1e15, 1e15 + 1, 0, 1},
          std::array<double, 4>{-1e-12, 1e-12, 5e200, 5e200 * 1.0000001}}) {
        plot.SetRange(range[0], range[1], range[2], range[3]);
        plot.AddPoint(1, 0, 0);
        // Extreme ranges, ranges with large offsets and tiny spans, and ranges at 1e200 must still
        // compute scales and render.
        EXPECT_TRUE(plot.RePlot());
    }
}

TEST_F(RenderTest, TransformsMapTheRangeOntoThePicture) {
    plot.resize(400, 300);
    plot.SetRange(-3, 5, 2, 8);
    ASSERT_TRUE(plot.RePlot());
    const plot::PlotTransform& t = plot.Transform();
    // The range is 8 units over 400 pixels, 50 pixels a unit, so x -3 maps to 0 and x 5 maps to
    // 400.
    EXPECT_DOUBLE_EQ(t.ToScreenX(-3), 0);
    EXPECT_DOUBLE_EQ(t.ToScreenX(5), 400);
    // The y axis is flipped: the top of the range, 8, maps to row 0, and the bottom, 2, maps to
    // row 300.
    EXPECT_DOUBLE_EQ(t.ToScreenY(8), 0);
    EXPECT_DOUBLE_EQ(t.ToScreenY(2), 300);
    EXPECT_DOUBLE_EQ(t.ToWorldX(t.ToScreenX(1.25)), 1.25);
    EXPECT_DOUBLE_EQ(t.ToWorldY(t.ToScreenY(6.5)), 6.5);
}

TEST(RenderPerWidget, EachWidgetKeepsItsOwnPictureAndOrigin) {
    Plot first;
    Plot second;
    first.resize(300, 300);
    second.resize(200, 100);
    second.SetRange(0, 1, 0, 1);
    ASSERT_TRUE(first.RePlot());
    const QImage firstPicture = first.Picture();
    const plot::PlotTransform firstScales = first.Transform();
    ASSERT_TRUE(second.RePlot());
    // Rendering the second widget must leave the first widget's picture and its origin unchanged.
    EXPECT_EQ(first.Picture(), firstPicture);
    EXPECT_EQ(first.Picture().size(), QSize(300, 300));
    EXPECT_EQ(second.Picture().size(), QSize(200, 100));
    EXPECT_EQ(first.Transform().OriginX, firstScales.OriginX);
    EXPECT_EQ(first.Transform().OriginY, firstScales.OriginY);
    // On the first widget's 300 pixels, pixel 150 is the middle of -10..10, which is world 0.
    EXPECT_EQ(first.Transform().ToWorldX(150), 0);
}

}  // namespace

namespace {

TEST(RenderQuality, WorkingQualityIsClampedWhereItIsUsed) {
    FakeHost host;
    // The quality set is held within 1..100 when it is used: 150 and 102 become 100, 98 stays, and
    // 0 and -7 become 1.
    for (auto [put, working] : {std::pair<int, int>{150, 100}, {102, 100}, {98, 98}, {0, 1}, {-7, 1}}) {
        plot::RenderSettings settings;
        settings.quality = put;
        plot::PlotRender render(host, settings, 10, 10, false, false);
        EXPECT_EQ(render.WorkingQuality(), working) << put;
    }
}

}  // namespace
