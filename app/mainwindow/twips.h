#pragma once

#include <cmath>

namespace mainwindow {

// The window's geometry is kept in twips, 15 to the pixel, and converted at the widget boundary.
inline constexpr int kTwipsPerPixel = 15;

constexpr int PixelsFromTwips(double twips) {
    return static_cast<int>(twips / kTwipsPerPixel + (twips < 0 ? -0.5 : 0.5));
}
constexpr double TwipsFromPixels(int pixels) {
    return static_cast<double>(pixels) * kTwipsPerPixel;
}

}  // namespace mainwindow
