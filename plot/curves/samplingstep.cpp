/*
 * Maps the Quality setting to a pixel spacing between samples and widens a world-unit step so one
 * span never takes more than kSamplesPerWidthPixel samples per widget pixel.
 */
#include "plot/curves/samplingstep.h"

#include <algorithm>
#include <cmath>

namespace plot {

int WorkingQuality(int quality) {
    return std::clamp(quality, 1, 100);
}

double StepPixels(int quality) {
    // Thanks to the clamp, Quality 0 or below gives 50.5 pixels, the widest spacing.
    return (100.0 - WorkingQuality(quality)) / 2.0 + 1.0;
}

double BoundedStep(double step, double span, int widthPixels) {
    // A width of 0 or less counts as 1 pixel, so `most` is at least 8.
    const double most = static_cast<double>(kSamplesPerWidthPixel) * std::max(widthPixels, 1);
    const double width = std::abs(span);
    // An unusable step falls back to the bound itself. A zero span with such a step gives 0.
    if (!std::isfinite(step) || step <= 0.0) return width / most;
    // For example, width 500 allows 4000 samples; over a span of 20 a step of 0.001 widens to
    // 0.005.
    return std::max(step, width / most);
}

}  // namespace plot
