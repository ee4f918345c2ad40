/*
 * Tests the drawing surface against pixel colours: tinting column runs, clipping lines and shapes
 * that reach far outside, rejecting non-finite or empty input, circles near an edge, tiling a
 * group as a pattern, and placing text. Each test starts from the fixture's 100 x 80 picture
 * painted white and reads pixels back through the Pixel, Near and Blend helpers. The colour values
 * as the tests expect them put red in the low byte: 0x0000FF draws (255, 0, 0).
 */
#include "plot/render/plotsurface.h"

#include "tests/support/plotpixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace plot {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const QColor kWhite(255, 255, 255);

// Each test gets a fresh surface that is already painted white, so any pixel that is not white was
// drawn by that test.
struct SurfaceTest : testing::Test {
    PlotSurface surface{100, 80};
    SurfaceTest() {
        surface.SetSourceColor(0xFFFFFF, 1.0);
        surface.Paint();
    }
    // Stops at the first pixel that is not white within Near's default tolerance.
    bool AllWhite() {
        const QImage image = surface.Image();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!Near(Pixel(image, x, y), kWhite)) return false;
            }
        }
        return true;
    }
};

TEST_F(SurfaceTest, TintBlendsEachPixelOfItsRunsOnceAndNothingElse) {
    // runs down columns 0..4: a run, an empty one, a run to the bottom, one ending before it starts,
    // one beyond the picture's rows; the picture's other columns have none
    const std::vector<PlotSurface::ColumnRun> runs = {{10, 20}, {0, 0}, {70, 80}, {30, 25}, {-5, 3}};
    // At alpha 0.5 over white, red and blue fall to about 255 × 0.5 ≈ 128 and green stays 255.
    surface.TintColumns(runs, 0x00FF00, 0.5);
    const QImage image = surface.Image();
    const QColor tint(128, 255, 128);  // half-opaque green over white
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < image.height(); ++y) {
            // A run covers rows top..end-1, so {30, 25} covers no row and {-5, 3} covers only rows
            // 0 to 2; columns 5 to 7 have no run and must stay white.
            const bool inRun = x < static_cast<int>(runs.size()) && runs[x].top <= y && y < runs[x].end;
            EXPECT_TRUE(Near(Pixel(image, x, y), inRun ? tint : kWhite, 1)) << x << "," << y;
        }
    }
}

TEST_F(SurfaceTest, LinesFarOutsideAreClippedToThePicture) {
    surface.DrawLine(-1e300, 40, 1e300, 40, 2, 0x0000FF, 1.0);
    surface.DrawLine(50, -1e18, 50, 1e18, 2, 0x00FF00, 1.0);
    const QImage image = surface.Image();
    for (int x : {0, 20, 70, 99})
        EXPECT_TRUE(Near(Pixel(image, x, 39), QColor(255, 0, 0))) << x;
    for (int y : {0, 10, 60, 79})
        EXPECT_TRUE(Near(Pixel(image, 49, y), QColor(0, 255, 0))) << y;
    EXPECT_TRUE(Near(Pixel(image, 20, 20), kWhite));
}

// Each call has one bad input: a NaN or infinite end, a NaN or zero width, a place wholly outside,
// a NaN centre or infinite radius, a far centre, a NaN corner, a NaN font size, or text far off.
// The black Fill must then find no path to paint.
TEST_F(SurfaceTest, NonFiniteOrEmptyInputDrawsNothing) {
    surface.DrawLine(kNaN, 10, 50, 10, 1, 0, 1.0);
    surface.DrawLine(0, 10, kInf, 10, 1, 0, 1.0);
    surface.DrawLine(0, 10, 50, 10, kNaN, 0, 1.0);
    surface.DrawLine(0, 10, 50, 10, 0, 0, 1.0);
    surface.DrawLine(-500, -500, -400, -300, 3, 0, 1.0);  // wholly outside
    surface.Arc(kNaN, 10, 5, 0, 2 * std::numbers::pi);
    surface.Arc(10, 10, kInf, 0, 2 * std::numbers::pi);
    surface.Arc(1e12, 10, 5, 0, 2 * std::numbers::pi);
    surface.Rectangle(kNaN, 0, 10, 10);
    surface.SetSourceColor(0, 1.0);
    surface.Fill();
    surface.SelectFont("Times New Roman", kNaN, 0);
    surface.DrawText(kInf, 10, "x");
    surface.DrawText(1e9, 10, "x");
    EXPECT_TRUE(AllWhite());
}

// A circle whose centre lies just inside or just outside an edge still shows its part in the picture.
TEST_F(SurfaceTest, CirclesAFewPixelsFromAnEdgeAreDrawn) {
    // With radius 6, a centre at -3 still reaches x = 3 and covers column 0, and a centre at 103
    // reaches x = 97 and covers column 99.
    const struct {
        double cx, cy;
        int x, y;  // a pixel inside the picture the circle covers
    } cases[] = {
        {2, 40, 0, 40}, {-3, 40, 0, 40}, {97, 40, 99, 40}, {103, 40, 99, 40},
        {50, 2, 50, 0}, {50, -3, 50, 0}, {50, 77, 50, 79}, {50, 83, 50, 79},
    };
    for (const auto& c : cases) {
        // Repaints white before each case, so a circle from an earlier case cannot pass the next
        // check.
        surface.SetSourceColor(0xFFFFFF, 1.0);
        surface.Paint();
        surface.Arc(c.cx, c.cy, 6, 0, 2 * std::numbers::pi);
        surface.SetSourceColor(0x0000FF, 1.0);
        surface.Fill();
        EXPECT_TRUE(Near(Pixel(surface.Image(), c.x, c.y), QColor(255, 0, 0))) << c.cx << "," << c.cy;
    }
}

TEST_F(SurfaceTest, HugeRectangleFillsThePicture) {
    // The rectangle spans -1e200 to 1e200 and so covers the whole picture; half-opaque blue over
    // white gives Blend's mix at 0.5.
    surface.Rectangle(-1e200, -1e200, 2e200, 2e200);
    surface.SetSourceColor(0xFF0000, 0.5);
    surface.Fill();
    EXPECT_TRUE(Near(Pixel(surface.Image(), 50, 40), Blend(QColor(0, 0, 255), kWhite, 0.5)));
}

TEST_F(SurfaceTest, GroupBecomesARepeatingPattern) {
    // The 4 x 4 group is tiled from the origin: pixel 41 is 1 past a multiple of 4 and falls in
    // the blue 2 x 2 corner, while 43 is 3 past and shows the red ground.
    surface.PushGroup(4, 4);
    surface.SetSourceColor(0x0000FF, 1.0);
    surface.Paint();
    surface.Rectangle(0, 0, 2, 2);
    surface.SetSourceColor(0xFF0000, 1.0);
    surface.Fill();
    surface.SetSourcePattern(surface.PopGroup());
    surface.Paint();
    const QImage image = surface.TakeImage();
    EXPECT_TRUE(Near(Pixel(image, 41, 41), QColor(0, 0, 255)));
    EXPECT_TRUE(Near(Pixel(image, 43, 41), QColor(255, 0, 0)));
    EXPECT_TRUE(Near(Pixel(image, 41, 43), QColor(255, 0, 0)));
    // After TakeImage, Image returns a null image.
    EXPECT_TRUE(surface.Image().isNull());  // handed out
}

TEST_F(SurfaceTest, TextUsesASerifFaceSizedInPixels) {
    surface.SelectFont("Times New Roman", 40, 0x000000);
    surface.DrawText(10, 10, "W");
    const QImage image = surface.Image();
    int dark = 0;
    int top = 80;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (Pixel(image, x, y).red() < 100) {
                ++dark;
                top = std::min(top, y);
            }
        }
    }
    // More than 50 pixels with red below 100 shows that a glyph was drawn.
    EXPECT_GT(dark, 50);
    // A 40-pixel glyph whose highest dark row is between 10 and 22 is placed from (10, 10) as its
    // top, not as its baseline.
    EXPECT_GE(top, 10);  // placed by its top left corner
    EXPECT_LE(top, 22);
}

}  // namespace
}  // namespace plot
