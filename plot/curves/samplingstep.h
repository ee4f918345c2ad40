#pragma once

namespace plot {

// Every sampler takes its step from Quality; the working quality is kept within 1..100 so that the
// step is always positive and every sampling loop ends.
int WorkingQuality(int quality);

// Pixels between two samples: (100 - Q) / 2 + 1, so 1 at Quality 100, 2 at 98 and 6 at 90.
double StepPixels(int quality);

// Samples per curve are bounded by this multiple of the widget's width: far more than any view at
// its default range needs, few enough that a curve zoomed in far stays quick.
inline constexpr int kSamplesPerWidthPixel = 8;

// The step in world units for a span sampled at `step`, widened where the span would otherwise
// take more samples than the bound for a widget `widthPixels` wide.
double BoundedStep(double step, double span, int widthPixels);

}  // namespace plot
