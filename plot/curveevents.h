#pragma once

#include <functional>

class PlotRender;

// The events a curve drawing raises on its widget. Handlers may do anything, delete the widget
// included: each returns whether the render may go on, and the drawing returns at once when not.

// After a curve: FinishPloting.
bool RaiseFinish(PlotRender& render);

// The sampling loop of every curve drawing: `sample` runs for k = 0, 1, ... at v = from + k * step
// while v does not pass `to` (a finite number of times whatever the span and step); after each
// sample the progress grows by 100 / (progressSpan / step) (all at once for a span of no width)
// and PlottingProgress is raised, after a throttled yield when `yield`. Returns false when the
// render must stop.
bool SampleEach(PlotRender& render, double from, double to, double step, double progressSpan, bool yield,
                const std::function<void(long k, double v)>& sample);
