#include "app/mainwindow/sliderstep.h"

namespace mainwindow {

double max(double a, double b) {
    return a > b ? a : b;
}
double min(double a, double b) {
    return a < b ? a : b;
}

int NextSliderValue(const SliderRange& range, int command, int value, int position) {
    const auto down = [&](int step) { return static_cast<int>(max(value - step, range.minimum)); };
    const auto up = [&](int step) { return static_cast<int>(min(value + step, range.maximum)); };
    switch (static_cast<SliderCommand>(command)) {
        case SliderCommand::LineLeft:
            return down(range.lineStep);
        case SliderCommand::LineRight:
            return up(range.lineStep);
        case SliderCommand::PageLeft:
            return down(range.pageStep);
        case SliderCommand::PageRight:
            return up(range.pageStep);
        case SliderCommand::ThumbTrack:
            return position;
        case SliderCommand::LeftEnd:
            return range.minimum;
        case SliderCommand::RightEnd:
            return range.maximum;
        default:
            return value;
    }
}

}  // namespace mainwindow
