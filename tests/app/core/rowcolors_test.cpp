/*
 * Checks that GetNextColor adds 20 to a colour's hue on the 0–240 scale of the engine's HSL
 * conversions, wrapping so that twelve steps come back round, while greys stay grey.
 */
#include "app/core/rowcolors.h"

#include <gtest/gtest.h>

namespace core {
namespace {

// Saturation 240 and luminance 120 give a full-strength colour of the given hue.
engine::OleColor Hue(int hue) {
    return engine::HSLToRGB({static_cast<std::int16_t>(hue), 240, 120});
}

TEST(GetNextColor, TurnsTheHueByTwenty) {
    EXPECT_EQ(GetNextColor(Hue(100)), Hue(120));
    // 230 plus 20 is 250, which wraps past 240 to 10.
    EXPECT_EQ(GetNextColor(Hue(230)), Hue(10));
    EXPECT_EQ(engine::RGBToHSL(GetNextColor(Hue(220))).Hue, 0);  // 240 is red again
    EXPECT_EQ(GetNextColor(Hue(220)), Hue(240));
    EXPECT_EQ(GetNextColor(0x0000FF), Hue(20));  // red enters the cycle at 20
}

TEST(GetNextColor, CyclesThroughTwelveHues) {
    const engine::OleColor first = Hue(20);
    engine::OleColor colour = first;
    for (int step = 1; step <= 12; ++step) {
        colour = GetNextColor(colour);
        EXPECT_EQ(colour == first, step == 12) << step;
    }
}

TEST(GetNextColor, KeepsGreys) {
    EXPECT_EQ(GetNextColor(0xFFFFFF), 0xFFFFFFu);
    EXPECT_EQ(GetNextColor(0x000000), 0x000000u);
    EXPECT_EQ(GetNextColor(0x808080), 0x818181u);  // a grey of 128 reads as luminance 121
}

}  // namespace
}  // namespace core
