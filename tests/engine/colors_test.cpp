/*
 * Tests the engine's colour helpers: splitting an OLE colour into channels, turning stored doubles
 * and 32-bit ints into an OleColor, converting to and from HSL on a 0..240 scale, and lightening
 * or darkening through luminance. Input that cannot be a colour gives 0, which is black. HSL round
 * trips are checked only to within 3 per channel, because the 0..240 scale loses precision.
 */
#include "engine/colors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace engine {
namespace {

// OLE order keeps red in the low byte: 0x123456 has red 0x56, green 0x34 and blue 0x12.
TEST(ColorsTest, SplitsOleColours) {
    EXPECT_EQ(GetRed(0x123456), 0x56);
    EXPECT_EQ(GetGreen(0x123456), 0x34);
    EXPECT_EQ(GetBlue(0x123456), 0x12);
    EXPECT_EQ(MaxInt(3, 5), 5);
    EXPECT_EQ(MinInt(3, 5), 3);
}

TEST(ColorsTest, DoublesRoundHalfToEvenAndOutOfRangeGiveBlack) {
    // 254.5 gives 254 and 255.5 gives 256, so ties go to the even value. Values above 0xFFFFFFFF,
    // negative values, NaN and infinity all give 0.
    const std::vector<std::pair<double, OleColor>> cases = {
        {255, 255},
        {254.5, 254},
        {255.5, 256},
        {16711680, 0xFF0000},
        {4294967295.0, 0xFFFFFFFF},
        {4294967296.0, 0},
        {-1, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 0},
    };
    for (const auto& [stored, ole] : cases)
        EXPECT_EQ(OleColorFromDouble(stored), ole) << stored;
}

// A colour kept as a file keeps it is read as its double would be.
TEST(ColorsTest, ConvertsFromInt32AsFromItsDouble) {
    const std::pair<std::int32_t, OleColor> cases[] = {
        {255, 255},
        {0, 0},
        {0xFFFFFF, 0xFFFFFF},
        {std::numeric_limits<std::int32_t>::max(), 0x7FFFFFFF},
        {-1, 0},
        {std::numeric_limits<std::int32_t>::min(), 0},
    };
    // Each int must also match its double conversion, so negative values, INT32_MIN included, give
    // 0.
    for (const auto& [stored, ole] : cases) {
        EXPECT_EQ(OleColorFromInt32(stored), ole) << stored;
        EXPECT_EQ(OleColorFromInt32(stored), OleColorFromDouble(stored)) << stored;
    }
}

struct HslCase {
    OleColor colour;
    HSLColor hsl;
};

TEST(ColorsTest, ConvertsToHsl) {
    // White, black and grey have saturation 0, with hue left at 160. 0x0000FF is pure red in OLE
    // order, which gives hue 0 and luminance 120.
    const std::vector<HslCase> cases = {
        {0xFFFFFF, {160, 0, 240}},  {0x000000, {160, 0, 0}},     {0x0000FF, {0, 240, 120}},
        {0x00FF00, {80, 240, 120}}, {0xFF0000, {160, 240, 120}}, {0x808080, {160, 0, 121}},
    };
    for (const HslCase& c : cases) {
        EXPECT_EQ(RGBToHSL(c.colour), c.hsl) << std::hex << c.colour;
    }
    EXPECT_EQ(HSLToRGB({0, 240, 120}), 0x0000FFu) << "red works out as 256 and counts as 255";
    // Grey 0x80 has luminance 121, so it comes back one step lighter, as 0x81.
    EXPECT_EQ(HSLToRGB(RGBToHSL(0x808080)), 0x818181u);
    // HueToRGB takes the hue by reference and wraps it into 0..240: -10 becomes 230, and 250
    // becomes 10.
    int hue = -10;
    EXPECT_EQ(HueToRGB(0, 240, hue), 0);
    EXPECT_EQ(hue, 230);
    hue = 250;
    HueToRGB(0, 240, hue);
    EXPECT_EQ(hue, 10);
}

TEST(ColorsTest, RoundTripsStayClose) {
    for (OleColor colour : {0x0000FFu, 0x00FF00u, 0xFF0000u, 0xFFFFFFu, 0x000000u, 0x336699u, 0x00A5FFu}) {
        const OleColor back = HSLToRGB(RGBToHSL(colour));
        EXPECT_NEAR(GetRed(back), GetRed(colour), 3) << std::hex << colour;
        EXPECT_NEAR(GetGreen(back), GetGreen(colour), 3) << std::hex << colour;
        EXPECT_NEAR(GetBlue(back), GetBlue(colour), 3) << std::hex << colour;
    }
}

TEST(ColorsTest, LightensAndDarkens) {
    // Lightening pure red by half raises green and blue to 0x80. Darkening by half drops red to
    // 0x80.
    EXPECT_EQ(LightenColor(0xFF, 0.5f), 0x8080FFu);
    EXPECT_EQ(DarkenColor(0xFF, 0.5f), 0x80u);
    // A factor of 0 or below leaves the colour unchanged.
    EXPECT_EQ(LightenColor(0x123456, 0), 0x123456u);
    EXPECT_EQ(DarkenColor(0x123456, -1), 0x123456u);
    EXPECT_EQ(LightenColor(0xFFFFFF, 0.5f), 0xFFFFFFu);
    EXPECT_EQ(LightenColor(0x336699, 10), 0xFFFFFFu) << "luminance capped at 240";
    // A factor of 1 darkens all the way to black.
    EXPECT_EQ(DarkenColor(0x336699, 1), 0u);
}

// Hues that come out below zero on the way: a red leaning to blue (its hue is worked out from red
// less a little), and the blue channel of any hue below 80 (taken 80 further round). Both wrap to the
// top of the circle; the expected values are the usual HSL ones on the 0..240 scale.
TEST(ColorsTest, HuesBelowZeroWrapRoundTheCircle) {
    struct ToHsl {
        OleColor colour;
        int hue;
    };
    // 0xFF00FF is red plus blue, a magenta whose hue is 200.
    for (const ToHsl& c : {ToHsl{0x8000FF, 220}, ToHsl{0xFF00FF, 200}, ToHsl{0x7832C8, 221}})
        EXPECT_NEAR(RGBToHSL(c.colour).Hue, c.hue, 1) << std::hex << c.colour;

    struct ToRgb {
        HSLColor hsl;
        int red, green, blue;
    };
    // Hue 0 at saturation 120 and luminance 120 gives red 191, with green and blue at 64.
    for (const ToRgb& c : {ToRgb{{0, 120, 120}, 191, 64, 64}, ToRgb{{20, 120, 120}, 191, 128, 64},
                           ToRgb{{60, 200, 80}, 85, 156, 14}}) {
        const OleColor colour = HSLToRGB(c.hsl);
        EXPECT_NEAR(GetRed(colour), c.red, 1) << c.hsl.Hue;
        EXPECT_NEAR(GetGreen(colour), c.green, 1) << c.hsl.Hue;
        EXPECT_NEAR(GetBlue(colour), c.blue, 1) << c.hsl.Hue;
    }
}

}  // namespace
}  // namespace engine
