#pragma once

#include <functional>

namespace plot {

class PlotRender;

// The sampling loop of every curve drawing: `sample` runs for k = 0, 1, ... at v = from + k * step
// while v does not pass `to` (a finite number of times whatever the span and step); after each
// sample the progress grows by 100 / (progressSpan / step) (all at once for a span of no width)
// and the host hears of it, after a throttled yield when `yield`. Handlers may do anything, delete
// the widget included. Returns false when the render must stop.
// How many samples such a loop takes from `from` by `step` while the value does not pass `to`.
long SampleCount(double from, double to, double step);

bool SampleEach(PlotRender& render, double from, double to, double step, double progressSpan, bool yield,
                const std::function<void(long k, double v)>& sample);

}  // namespace plot
