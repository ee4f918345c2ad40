/*
 * Checks that plot::DrawPoint draws a point as discs only: a filled point is one disc of radius 6
 * in its own colour, and an unfilled point adds a second disc of radius 4.5 in the background
 * colour, leaving a ring.
 */
#include "plot/curves/pointdrawing.h"

#include "tests/plot/curves/curverig.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Discs = std::vector<std::pair<double, engine::OleColor>>;

TEST(Points, AreFilledDiscsOrRingsWithTheBackgroundInside) {
    struct Case {
        bool filled;
        engine::OleColor background;
        Discs discs;  // drawn at the point, in order
    };
    const Case cases[] = {
        {true, kWhiteInk, {{6, kGreenInk}}},
        {false, kWhiteInk, {{6, kGreenInk}, {4.5, kWhiteInk}}},
        {false, 0x202020, {{6, kGreenInk}, {4.5, 0x202020}}},
    };
    for (const Case& c : cases) {
        WidgetView rig;
        // The inner disc's colour follows this setting, as the dark-background case shows.
        rig.settings.backgroundColor = c.background;
        const plot::PointRecord point{5, -5, kGreenInk, c.filled, true};
        const RecordingCanvas canvas = rig.Draw(
            [&](plot::PlotRender& render, plot::CurveCanvas& on) { plot::DrawPoint(render, point, on); });
        EXPECT_EQ(canvas.DiscsAt(At(5, -5)), c.discs) << c.filled << " on " << c.background;
        // Together with the DiscsAt check, this means no disc is drawn anywhere else.
        EXPECT_EQ(canvas.discs.size(), c.discs.size());
        EXPECT_TRUE(canvas.strokes.empty());
    }
}

}  // namespace
