/*
 * Turns a colour's hue by 20 on a 0..240 scale through HSL, keeping saturation and luminance.
 */
#include "app/core/rowcolors.h"

namespace core {

engine::OleColor GetNextColor(engine::OleColor colour) {
    constexpr int kHueScale = 240;
    constexpr int kHueStep = kHueScale / 12;
    engine::HSLColor hsl = engine::RGBToHSL(colour);
    int hue = hsl.Hue + kHueStep;
    // 230 becomes 250 and then 10; exactly 240 is kept.
    if (hue > kHueScale) hue -= kHueScale;
    hsl.Hue = static_cast<std::int16_t>(hue);
    return engine::HSLToRGB(hsl);
}

}  // namespace core
