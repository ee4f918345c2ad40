#pragma once

#include "platform/commandbars/scrollcode.h"

namespace mainwindow {

// The status bar's sliders: a command (the scroll notification code of the click) turns the present
// value into the next one within the slider's range.
struct SliderRange {
    int minimum;
    int maximum;
    int lineStep;
    int pageStep;
};

inline constexpr SliderRange kQualitySlider{1, 100, 5, 20};
inline constexpr SliderRange kThicknessSlider{1, 7, 1, 2};

int NextSliderValue(const SliderRange& range, platform::ScrollCode command, int value, int position);

// The larger and the smaller of two numbers; equal numbers give the second.
double max(double a, double b);
double min(double a, double b);

}  // namespace mainwindow
