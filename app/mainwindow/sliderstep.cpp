/*
 * Computes a status-bar slider's next value from a scroll code, clamping line and page steps to
 * the slider's range.
 */
#include "app/mainwindow/sliderstep.h"

namespace mainwindow {

double max(double a, double b) {
    return a > b ? a : b;
}
double min(double a, double b) {
    return a < b ? a : b;
}

int NextSliderValue(const SliderRange& range, platform::ScrollCode command, int value, int position) {
    // Example: kQualitySlider at 98 with LineRight gives min(103, 100) = 100; kThicknessSlider at
    // 2 with PageLeft gives max(0, 1) = 1.
    const auto down = [&](int step) { return static_cast<int>(max(value - step, range.minimum)); };
    const auto up = [&](int step) { return static_cast<int>(min(value + step, range.maximum)); };
    using platform::ScrollCode;
    switch (command) {
        case ScrollCode::LineLeft:
            return down(range.lineStep);
        case ScrollCode::LineRight:
            return up(range.lineStep);
        case ScrollCode::PageLeft:
            return down(range.pageStep);
        case ScrollCode::PageRight:
            return up(range.pageStep);
        case ScrollCode::ThumbTrack:
            return position;
        case ScrollCode::Left:
            return range.minimum;
        case ScrollCode::Right:
            return range.maximum;
        // Any other scroll code leaves the value as it is.
        default:
            return value;
    }
}

}  // namespace mainwindow
