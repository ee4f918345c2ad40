/*
 * Checks that a PixelRuns layer laid over a PlotSurface with LayOver gives the same pixels as
 * drawing the same strokes and text straight onto it. Picture builds the scene each test compares:
 * a white surface, two curves, and the decoration applied twice, between and after the curves. So
 * the layer lands over changing content, and over itself. Layer draws onto its own surface of the
 * picture's size and wraps the taken image. The tests also cover the exceptions: strokes that
 * cross within one layer, empty layers, layers of another size, and an image shared with a copy.
 */
#include "plot/render/pixelruns.h"

#include "plot/render/plotsurface.h"
#include "tests/support/plotpixels.h"

#include <gtest/gtest.h>

#include <functional>

namespace plot {
namespace {

// Pictures and layers share this size; a layer of any other size is ignored, as the empty-layer
// test shows.
constexpr int kWidth = 200;
constexpr int kHeight = 120;
using Drawing = std::function<void(PlotSurface&)>;

// Antialiased strokes at whole and fractional positions, 1 and 2 pixels wide, and text, none
// touching another: what an axes layer holds.
void Decoration(PlotSurface& surface) {
    surface.DrawLine(0, 60, kWidth, 60, 2, 0xFF0000, 1.0);
    surface.DrawLine(100.3, 0, 100.3, 50, 1, 0xFF0000, 1.0);
    surface.DrawLine(10, 90, 60, 90, 1, 0xE0E0E0, 1.0);
    // Colours are in OLE order, with red in the low byte, so 0xFF0000 is blue and 0x0000FF is red.
    surface.DrawLine(0, 105.25, 100, 105.25, 3, 0x0000FF, 0.5);
    surface.DrawLine(120, 70, 190, 115, 1.5, 0x00AA00, 0.6);
    surface.SelectFont(QStringLiteral("Times New Roman"), 11, 0xFF0000);
    surface.DrawText(12.4, 20.7, QStringLiteral("-7.5"));
    surface.DrawText(140, 10, QStringLiteral("2.5 10"));
}

// Two translucent strokes that cross.
void Crossing(PlotSurface& surface) {
    surface.DrawLine(0, 30.5, kWidth, 30.5, 1, 0xE0E0E0, 1.0);
    surface.DrawLine(50.25, 0, 50.25, kHeight, 1, 0x808080, 0.7);
}

// A white picture with a curve, and the decoration drawn over it twice, directly or laid over
// from a layer.
QImage Picture(const Drawing& decorate) {
    PlotSurface surface(kWidth, kHeight);
    surface.SetSourceColor(0xFFFFFF, 1.0);
    surface.Paint();
    surface.DrawLine(0, 0, kWidth, kHeight, 1, 0x0000FF, 1.0);
    decorate(surface);
    surface.DrawLine(0, kHeight, kWidth, 0, 2, 0x00FFFF, 1.0);
    decorate(surface);
    return surface.TakeImage();
}

// Nothing is painted before drawing, so the layer's image holds only what draw puts on it.
PixelRuns Layer(const Drawing& draw) {
    PlotSurface layer(kWidth, kHeight);
    draw(layer);
    return PixelRuns(layer.TakeImage());
}

TEST(PixelRuns, LayingOverGivesExactlyThePixelsOfDrawingDirectly) {
    const PixelRuns layer = Layer(Decoration);
    const QImage laid = Picture([&layer](PlotSurface& surface) { surface.LayOver(layer); });
    // Whole-image equality: not one channel of one pixel may differ.
    EXPECT_TRUE(laid == Picture(Decoration));
}

TEST(PixelRuns, CrossingStrokesOfOneLayerDifferByRoundingAtMost) {
    const PixelRuns layer = Layer(Crossing);
    const QImage laid = Picture([&layer](PlotSurface& surface) { surface.LayOver(layer); });
    // The two strokes are blended with each other inside the layer before being laid over. Drawing
    // them directly blends each onto the picture in turn, so a channel may differ by up to 2 where
    // they cross.
    EXPECT_LE(LargestDifference(laid, Picture(Crossing)), 2);
}

TEST(PixelRuns, EmptyLayerOrOneOfAnotherSizeChangesNothing) {
    const QImage plain = Picture([](PlotSurface&) {});
    const PixelRuns empty = Layer([](PlotSurface&) {});
    EXPECT_TRUE(Picture([&empty](PlotSurface& surface) { surface.LayOver(empty); }) == plain);
    PlotSurface small(20, 20);
    Decoration(small);
    const PixelRuns other(small.TakeImage());
    // The 20 by 20 layer holds real ink, yet laying it over the 200 by 120 picture leaves that
    // picture unchanged.
    EXPECT_TRUE(Picture([&other](PlotSurface& surface) { surface.LayOver(other); }) == plain);
}

TEST(PixelRuns, PictureSharedWithACopyIsDrawnOnWithoutChangingTheCopy) {
    const PixelRuns layer = Layer(Decoration);
    PlotSurface surface(kWidth, kHeight);
    surface.SetSourceColor(0xFFFFFF, 1.0);
    surface.Paint();
    // The copy is taken while it still shares its pixels with the surface, before anything is laid
    // over.
    const QImage copy = surface.Image();
    surface.LayOver(layer);
    surface.DrawLine(0, 100, kWidth, 100, 2, 0x0000FF, 1.0);  // lands on the same picture as the layer
    const QImage drawn = surface.TakeImage();
    // The copy stays white where the layer's blue line at row 60 lands on the surface.
    EXPECT_EQ(copy.pixel(5, 60), qRgb(255, 255, 255));
    EXPECT_EQ(drawn.pixel(5, 60), qRgb(0, 0, 255));
    // The red line drawn after LayOver shows on the same image that took the layer.
    EXPECT_EQ(drawn.pixel(5, 100), qRgb(255, 0, 0));
}

}  // namespace
}  // namespace plot
