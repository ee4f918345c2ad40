/*
 * Runs the sampling loop shared by curve drawings and counts its samples. SampleEach takes the
 * sample count from SampleCount and a fixed progress increment from ProgressPerSample. For each
 * sample it calls the callback, then may yield, then reports progress to the render. It stops the
 * moment the render refuses either step.
 */
#include "plot/curves/sampleloop.h"

#include "plot/render/plotrender.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plot {

namespace {

// The progress one sample adds: 100 / (span / step); a span of no width counts as done at once.
double ProgressPerSample(double step, double span) {
    // NaN, zero, negative and infinite spans all fail this test and report 100 after the first
    // sample. For example, step 0.5 over span 10 adds 5 per sample.
    if (!(span > 0) || !std::isfinite(span)) return 100.0;
    return 100.0 * step / span;
}

}  // namespace

long SampleCount(double from, double to, double step) {
    // Any unusable input ends up here: non-finite bounds, a step that is not positive or not
    // finite, or a reversed range. A NaN bound makes from <= to false, so it gives 0 samples.
    if (!std::isfinite(from) || !std::isfinite(to) || !(step > 0) || !std::isfinite(step) || to < from) {
        // A degenerate but ordered range still gets one sample at `from`, so a zero step over from
        // == to samples once rather than looping forever.
        return from <= to ? 1 : 0;
    }
    // For example, 0 to 1 by 0.25 gives floor(4) + 1 = 5 samples: 0, 0.25, 0.5, 0.75 and 1.
    const double count = std::floor((to - from) / step) + 1;
    // Finite bounds can still overflow: -1e308 to 1e308 gives an infinite count. That count, and
    // any other at or above int's maximum, is capped there.
    if (!(count < static_cast<double>(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    return static_cast<long>(count);
}

bool SampleEach(PlotRender& render, double from, double to, double step, double progressSpan, bool yield,
                const std::function<void(long k, double v)>& sample) {
    const double perSample = ProgressPerSample(step, progressSpan);
    const long count = SampleCount(from, to, step);
    double progress = 0;
    for (long k = 0; k < count; ++k) {
        sample(k, from + static_cast<double>(k) * step);
        progress += perSample;
        // Yielding comes before the progress report, and each may end the loop. The loop stops
        // after the current sample has already run.
        if (yield && !render.Yield()) return false;
        if (!render.Progress(progress)) return false;
    }
    return true;
}

}  // namespace plot
