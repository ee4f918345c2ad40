/*
 * Checks the pure arithmetic behind the main window's layout and status sliders. LayOutWindow maps
 * a client area in twips to rectangles for the input tabs, function list, graph, 3D graph,
 * progress bar and buttons. PixelsFromTwips and TwipsFromPixels convert at fifteen twips to the
 * pixel, and NextSliderValue moves a status-bar slider by a scroll code within its range. The last
 * test pins down which argument max and min return when both compare equal.
 */
#include "app/mainwindow/windowlayout.h"
#include "app/mainwindow/sliderstep.h"
#include "platform/twips.h"

#include <gtest/gtest.h>

using namespace mainwindow;

TEST(WindowLayout, TabsGraphAndButtonsFollowTheArea) {
    const WindowLayout l = LayOutWindow(18585, 6495);
    // The tabs take the area's height less 60: 6495 - 60 = 6435.
    EXPECT_EQ(l.tabInput.height, 6435);
    EXPECT_EQ(l.grpControlFunctions.top, 6435 - 765 - 60);
    EXPECT_EQ(l.grpIntegralRange.top, l.grpControlFunctions.top);
    EXPECT_EQ(l.grpFunctions.top, 420);
    EXPECT_EQ(l.grpFunctions.bottom(), l.grpControlFunctions.top);  // the list ends where they begin
    // The list's scroll height is its own height less 120.
    EXPECT_EQ(l.scrollHeight, l.grpFunctions.height - 120);

    EXPECT_EQ(l.graph.left, 7200);
    EXPECT_EQ(l.graph.right(), 18585 - 60);
    EXPECT_EQ(l.graph.height, 6495 - 90);

    // The settings button sits 480 plus 180 from the right edge: 18585 - 660 = 17925.
    EXPECT_EQ(l.btnSetting.left, 18585 - 480 - 180);
    EXPECT_EQ(l.btnSetting.top, 60 + 120);
    EXPECT_EQ(l.btnFullScreen.left, l.btnSetting.left);
    EXPECT_EQ(l.btnFullScreen.top, l.btnSetting.bottom() + 30);
    EXPECT_EQ(l.btnReset.top, l.btnFullScreen.bottom() + 30);
    EXPECT_EQ(l.btnLock.right(), l.graph.right() - 90);
    EXPECT_EQ(l.btnLock.bottom(), l.graph.bottom() - 60);

    // The 3D graph takes the graph's place, 30 twips from the top; its progress bar keeps its corner.
    EXPECT_EQ(l.terrain.left, 7200);
    EXPECT_EQ(l.terrain.top, 30);
    EXPECT_EQ(l.terrain.right(), l.graph.right());
    EXPECT_EQ(l.terrain.height, l.graph.height);
    EXPECT_EQ(l.pb3D.width, 1155);
    EXPECT_EQ(l.pb3D.height, 225);
    EXPECT_EQ(l.pb3D.right(), l.terrain.right() - 60);
    EXPECT_EQ(l.pb3D.bottom(), l.terrain.bottom() - 30);
}

TEST(Twips, FifteenToThePixel) {
    EXPECT_EQ(platform::PixelsFromTwips(7200), 480);
    EXPECT_EQ(platform::PixelsFromTwips(1125), 75);
    // -380 / 15 is about -25.33 and gives -25.
    EXPECT_EQ(platform::PixelsFromTwips(-380), -25);
    EXPECT_EQ(platform::PixelsFromTwips(0), 0);
    EXPECT_EQ(platform::TwipsFromPixels(24), 360);
}

TEST(StatusSliders, CommandsMoveWithinTheRange) {
    // range, command, value, position, expected
    const struct {
        SliderRange range;
        int command;
        int value;
        int position;
        int expected;
    } cases[] = {
        {kQualitySlider, 0, 90, 0, 85},  {kQualitySlider, 0, 3, 0, 1},    {kQualitySlider, 1, 90, 0, 95},
        {kQualitySlider, 1, 98, 0, 100}, {kQualitySlider, 2, 90, 0, 70},  {kQualitySlider, 3, 90, 0, 100},
        {kQualitySlider, 5, 90, 42, 42}, {kQualitySlider, 6, 90, 0, 1},   {kQualitySlider, 7, 20, 0, 100},
        {kQualitySlider, 4, 90, 30, 90}, {kQualitySlider, 8, 90, 30, 90}, {kThicknessSlider, 0, 2, 0, 1},
        {kThicknessSlider, 0, 1, 0, 1},  {kThicknessSlider, 1, 7, 0, 7},  {kThicknessSlider, 2, 2, 0, 1},
        {kThicknessSlider, 3, 6, 0, 7},  {kThicknessSlider, 5, 2, 7, 7},  {kThicknessSlider, 7, 2, 0, 7},
    };
    // Traced quality cases move 90 down or up by 5 (85, 95), clamp at the ends (3 to 1, 98 to
    // 100), take the given position for one code (42), and leave the value as it was for codes 4
    // and 8. Thickness stays within 1 to 7.
    for (const auto& c : cases) {
        EXPECT_EQ(NextSliderValue(c.range, static_cast<platform::ScrollCode>(c.command), c.value, c.position),
                  c.expected)
            << "command " << c.command << " value " << c.value;
    }
}

TEST(StatusSliders, EqualArgumentsGiveTheSecond) {
    const double a = 0.0;
    const double b = -0.0;
    // max(0.0, -0.0) giving -0.0 shows that the second argument is returned when neither is
    // greater; min does the same.
    EXPECT_TRUE(std::signbit(max(a, b)));
    EXPECT_TRUE(std::signbit(min(a, b)));
    EXPECT_EQ(max(3, 4), 4);
    EXPECT_EQ(min(3, 4), 3);
}
