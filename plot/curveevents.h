#pragma once

class PlotRender;

// The events a curve drawing raises on its widget. Handlers may do anything, delete the widget
// included: each returns whether the render may go on, and the drawing returns at once when not.

// After a sample: a (throttled) yield when `yield`, the progress bar's value, PlottingProgress.
bool RaiseProgress(PlotRender& render, double progress, bool yield);

// After a curve: FinishPloting.
bool RaiseFinish(PlotRender& render);

// The progress one sample adds when `span` is sampled in steps of `step`: 100 / (span / step);
// a span of no width (tMin equal to tMax) counts as done in one sample.
double ProgressPerSample(double step, double span);

// How many samples a loop from `from` by `step` takes while the value does not pass `to`: finite
// whatever the span and the step.
long SampleCount(double from, double to, double step);
