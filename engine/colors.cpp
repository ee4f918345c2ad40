/*
 * Converts OLE colours from doubles and signed integers, splits them into channels, and converts
 * them to and from hue, saturation and luminance on a 0..240 scale, rounding to an integer at each
 * step. RGBToHSL and HSLToRGB are the core. HSLToRGB builds two levels from luminance and
 * saturation, then asks HueToRGB for each channel at the hue shifted by +80, 0 and -80.
 * LightenColor and DarkenColor read the luminance, scale it in single precision, and rebuild the
 * colour through WithLuminance, so hue and saturation pass through the same rounding.
 */
#include "engine/colors.h"

#include <algorithm>
#include <cmath>

#include "engine/rounding.h"

namespace engine {

OleColor OleColorFromDouble(double value) {
    if (!std::isfinite(value)) return 0;
    // nearbyint follows the current rounding mode, which rounds halves to even by default. A
    // result below 0 or above 4294967295 gives black.
    const double rounded = std::nearbyint(value);
    if (rounded < 0.0 || rounded > 4294967295.0) return 0;
    return static_cast<OleColor>(rounded);
}

OleColor OleColorFromInt32(std::int32_t value) {
    return value < 0 ? 0 : static_cast<OleColor>(value);
}

namespace {

int Round(double value) {
    return static_cast<int>(RoundHalfEven(value));
}

OleColor Channel(int value) {
    return static_cast<OleColor>(std::clamp(value, 0, 255));
}

// A luminance worked out in single precision, kept within reach of the 0..240 scale.
int RoundLuminance(float value) {
    // A NaN luminance becomes 0.
    return std::isnan(value) ? 0 : Round(std::clamp(value, -1e6f, 1e6f));
}

// Hue and saturation are taken again from the colour itself, rounded as RGBToHSL rounds them.
OleColor WithLuminance(OleColor colour, int luminance) {
    HSLColor hsl = RGBToHSL(colour);
    hsl.Luminance = static_cast<std::int16_t>(luminance);
    return HSLToRGB(hsl);
}

}  // namespace

int GetRed(OleColor colour) {
    return static_cast<int>(colour & 0xFF);
}

int GetGreen(OleColor colour) {
    return Round(static_cast<double>(colour & 0x100FF00) / 256.0);
}

int GetBlue(OleColor colour) {
    return Round(static_cast<double>(colour & 0xFF0000) / 65536.0);
}

int MaxInt(int a, int b) {
    return b < a ? a : b;
}

int MinInt(int a, int b) {
    return a < b ? a : b;
}

HSLColor RGBToHSL(OleColor colour) {
    const int r = GetRed(colour);
    const int g = GetGreen(colour);
    const int b = GetBlue(colour);
    const int cMax = MaxInt(MaxInt(r, g), b);
    const int cMin = MinInt(MinInt(r, g), b);
    const double sum = cMax + cMin;
    const double diff = cMax - cMin;
    // The midpoint of the largest and smallest channel, scaled to 240, plus 0.5. For grey 50, sum
    // 100 gives 47.56, which rounds to 48.
    const double l = (sum * 240.0 + 255.0) / 510.0;
    double s = 0.0;
    double h = 160.0;
    if (cMax != cMin) {
        // The divisor is never zero here: cMax > cMin makes sum > 0, and cMax <= 255 makes sum <
        // 510.
        s = l <= 120.0 ? (diff * 240.0 + 0.5) / sum : (diff * 240.0 + 0.5) / (510.0 - sum);
        const double dR = ((cMax - r) * 40.0 + 0.5) / diff;
        const double dG = ((cMax - g) * 40.0 + 0.5) / diff;
        const double dB = ((cMax - b) * 40.0 + 0.5) / diff;
        // The hue sectors are centred 80 apart: red at 0, green at 80 and blue at 160. A negative
        // result wraps by 240.
        if (r == cMax) {
            h = dB - dG;
        } else if (g == cMax) {
            h = 80.0 + dR - dB;
        } else {
            h = 160.0 + dG - dR;
        }
        if (h < 0.0) h += 240.0;
    }
    // Grey 50 gives (160, 0, 48): with no saturation the hue stays 160.
    return {static_cast<std::int16_t>(Round(h)), static_cast<std::int16_t>(Round(s)),
            static_cast<std::int16_t>(Round(l))};
}

OleColor HSLToRGB(HSLColor hsl) {
    const int l = hsl.Luminance;
    const int s = hsl.Saturation;
    if (s == 0) {
        // For grey 50's HSL, 48*255/240 is exactly 51, so a round trip can move a channel.
        const OleColor v = Channel(Round(l * 255.0 / 240.0));
        return v | (v << 8) | (v << 16);
    }
    // m2 is the upper level and m1 the lower, placed symmetrically about the luminance.
    const int m2 =
        l <= 120 ? Round((l * (240.0 + s) + 120.0) / 240.0) : Round(l + s - (l * s + 120.0) / 240.0);
    const int m1 = 2 * l - m2;
    int hueRed = hsl.Hue + 80;
    int hueGreen = hsl.Hue;
    int hueBlue = hsl.Hue - 80;
    // A level of 240 gives (240*255+120)/240 = 255.5 before rounding, so Channel keeps the result
    // within 0..255.
    const OleColor red = Channel(Round((HueToRGB(m1, m2, hueRed) * 255.0 + 120.0) / 240.0));
    const OleColor green = Channel(Round((HueToRGB(m1, m2, hueGreen) * 255.0 + 120.0) / 240.0));
    const OleColor blue = Channel(Round((HueToRGB(m1, m2, hueBlue) * 255.0 + 120.0) / 240.0));
    return red | (green << 8) | (blue << 16);
}

// One wrap of 240 is enough for HSLToRGB's hues, since hue ±80 lies in -80..320. The level rises
// over 0..40, holds hi over 40..120, falls over 120..160 and is lo from 160 on.
int HueToRGB(int lo, int hi, int& hue) {
    if (hue < 0) {
        hue += 240;
    } else if (hue > 240) {
        hue -= 240;
    }
    if (hue < 40) return Round(lo + ((hi - lo) * static_cast<double>(hue) + 20.0) / 40.0);
    if (hue < 120) return hi;
    if (hue < 160) return Round(lo + ((hi - lo) * static_cast<double>(160 - hue) + 20.0) / 40.0);
    return lo;
}

OleColor LightenColor(OleColor colour, float fraction) {
    // The negated test also returns the colour unchanged for a NaN fraction.
    if (!(fraction > 0.0f)) return colour;
    const int l = RGBToHSL(colour).Luminance;
    const float lighter = static_cast<float>(l) * fraction + static_cast<float>(l);
    // For example, luminance 100 with fraction 0.5 becomes 150; the result is capped at 240.
    return WithLuminance(colour, std::min(RoundLuminance(lighter), 240));
}

OleColor DarkenColor(OleColor colour, float fraction) {
    if (!(fraction > 0.0f)) return colour;
    const int l = RGBToHSL(colour).Luminance;
    const float darker = static_cast<float>(l) - static_cast<float>(l) * fraction;
    return WithLuminance(colour, std::max(RoundLuminance(darker), 0));
}

}  // namespace engine
