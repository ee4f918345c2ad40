#pragma once

namespace platform {

// Window geometry is kept in twips, 15 to the pixel, and converted at the widget boundary.
inline constexpr int kTwipsPerPixel = 15;

constexpr int PixelsFromTwips(double twips) {
    return static_cast<int>(twips / kTwipsPerPixel + (twips < 0 ? -0.5 : 0.5));
}
constexpr double TwipsFromPixels(int pixels) {
    return static_cast<double>(pixels) * kTwipsPerPixel;
}

// A rectangle in twips.
struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

}  // namespace platform
