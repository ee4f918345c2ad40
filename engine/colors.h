#pragma once

#include <cstdint>

namespace engine {

// An OLE colour: red in the low byte, then green, then blue.
using OleColor = std::uint32_t;

// Colours that arrive as doubles (the widget's members, the input tabs) are rounded, halves to
// even, to 32 bits. A value that is not finite or lies outside 32 bits gives black.
OleColor OleColorFromDouble(double value);

// Colours as project files and colour pickers keep them, signed 32 bits. A negative value gives
// black, as it does through OleColorFromDouble.
OleColor OleColorFromInt32(std::int32_t value);

// Hue, saturation and luminance on the scale 0..240; hue 160 with saturation 0 is grey.
struct HSLColor {
    std::int16_t Hue = 0;
    std::int16_t Saturation = 0;
    std::int16_t Luminance = 0;
    friend bool operator==(const HSLColor&, const HSLColor&) = default;
};

int GetRed(OleColor colour);
int GetGreen(OleColor colour);
int GetBlue(OleColor colour);
int MaxInt(int a, int b);
int MinInt(int a, int b);
HSLColor RGBToHSL(OleColor colour);
OleColor HSLToRGB(HSLColor hsl);
// One channel on the 0..240 scale; hue is brought into 0..240 in place.
int HueToRGB(int lo, int hi, int& hue);
// The colour with its luminance raised (lowered) by a fraction of itself; fraction <= 0 leaves it as is.
OleColor LightenColor(OleColor colour, float fraction);
OleColor DarkenColor(OleColor colour, float fraction);

}  // namespace engine
