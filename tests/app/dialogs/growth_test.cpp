/*
 * Tests GrowTick, which moves a size one step per side towards a final size, and GrowAnimation,
 * which applies those steps to a widget in pixels. Each side steps on its own. By default a side
 * that passes its final size snaps back on the next tick. Steps flagged to keep the overshoot stop
 * at the first step past the final size instead.
 */
#include "app/dialogs/growth.h"

#include "platform/twips.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

using dialogs::GrowthSteps;
using dialogs::GrowTick;
using dialogs::TwipsSize;

// A final size of 3210 x 2175 twips, stepped by 200 in width and 150 in height.
constexpr GrowthSteps kSteps{{3210, 2175}, 200, 150};

TEST(GrowTick, EachSideGrowsByItsStepAndSnapsBackAfterPassingItsFinalSize) {
    struct Case {
        TwipsSize from;
        TwipsSize to;
    };
    const Case cases[] = {
        {{0, 0}, {200, 150}},         {{3000, 2000}, {3200, 2150}},
        {{3200, 2100}, {3400, 2250}},  // both pass their final size by less than a step
        {{3400, 2250}, {3210, 2175}},  // and snap back on the next tick
        {{3210, 2175}, {3210, 2175}}, {{3210, 0}, {3210, 150}},  // the sides move independently
        {{5000, 9000}, {3210, 2175}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GrowTick(c.from, kSteps), c.to) << c.from.width << " x " << c.from.height;
    }
}

TEST(GrowTick, FromNothingReachesTheFinalSizeAndStaysThere) {
    TwipsSize size;
    int ticks = 0;
    // The loop runs while a tick still changes the size, capped at 1000 ticks in case it never
    // settles.
    while (GrowTick(size, kSteps) != size && ticks < 1000) {
        size = GrowTick(size, kSteps);
        // No side ever overshoots by a full step or more.
        EXPECT_LT(size.width, kSteps.final.width + kSteps.widthStep);
        EXPECT_LT(size.height, kSteps.final.height + kSteps.heightStep);
        ++ticks;
    }
    EXPECT_EQ(size, kSteps.final);
    EXPECT_EQ(ticks, 18);  // 3400 after 17 ticks of 200, back to 3210 on the 18th
}

TEST(GrowTick, AWindowThatKeepsItsOvershootStopsAtTheFirstStepPastItsSize) {
    constexpr GrowthSteps steps{{4900, 4500}, 300, 250, 10, true};
    // 4800 + 300 passes 4900 and stays at 5100; the height lands on 4500 exactly.
    EXPECT_EQ(GrowTick({4800, 4250}, steps), (TwipsSize{5100, 4500}));
    EXPECT_EQ(GrowTick({5100, 4500}, steps), (TwipsSize{5100, 4500}));
    // A width already past its size is left alone rather than cut back, while the height grows
    // from zero.
    EXPECT_EQ(GrowTick({9000, 0}, steps), (TwipsSize{9000, 250}));
}

TEST(GrowAnimation, ResizesTheWindowInPixelsUntilTheFinalSizeThenStops) {
    QWidget window;
    auto* growth = new dialogs::GrowAnimation(window, kSteps);
    EXPECT_TRUE(growth->running());
    // Before its first tick the window is 1 x 1 pixel, not zero.
    EXPECT_EQ(window.size(), QSize(1, 1));
    growth->Tick();
    // One tick of 200 x 150 twips, converted with the platform's own pixel conversion.
    EXPECT_EQ(window.size(), QSize(platform::PixelsFromTwips(200), platform::PixelsFromTwips(150)));
    for (int i = 0; i < 100 && growth->running(); ++i)
        growth->Tick();
    EXPECT_FALSE(growth->running());
    EXPECT_EQ(growth->size(), kSteps.final);
    // 3210 x 2175 twips at 15 twips per pixel is 214 x 145 pixels.
    EXPECT_EQ(window.size(), QSize(214, 145));
}

}  // namespace
