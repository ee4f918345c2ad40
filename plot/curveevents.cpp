/*
 * Reports a curve drawing's progress and finish to its plot widget, and works out how many samples
 * a range takes and how much progress each one adds. The raise functions return the render's
 * IsCurrent() after emitting, since handlers may end the render.
 */
#include "plot/curveevents.h"

#include "plot/plot.h"
#include "plot/plotrender.h"

#include <QProgressBar>

#include <algorithm>
#include <cmath>
#include <limits>

// The yield comes before the plot is touched; a false yield stops at once.
bool RaiseProgress(PlotRender& render, double progress, bool yield) {
    if (yield && !render.Yield()) return false;
    Plot& plot = render.plot();
    // The bar shows only while an implicit curve is drawn; its value matters only then.
    QProgressBar* bar = plot.PB();
    if (!bar->isHidden() && std::isfinite(progress))
        bar->setValue(static_cast<int>(std::clamp(progress, 0.0, 100.0)));
    emit plot.PlottingProgress(progress);
    return render.IsCurrent();
}

bool RaiseFinish(PlotRender& render) {
    emit render.plot().FinishPloting();
    return render.IsCurrent();
}

double ProgressPerSample(double step, double span) {
    // A span that is not positive, or is NaN or infinite, gives all 100 percent in one sample.
    if (!(span > 0) || !std::isfinite(span)) return 100.0;
    return 100.0 * step / span;
}

long SampleCount(double from, double to, double step) {
    if (!std::isfinite(from) || !std::isfinite(to) || !(step > 0) || !std::isfinite(step) || to < from) {
        // Bad inputs give one sample where from <= to (a zero step, say) and none otherwise, NaN
        // included.
        return from <= to ? 1 : 0;
    }
    // For example, from 0 to 1 by 0.25 gives floor(4) + 1 = 5 samples.
    const double count = std::floor((to - from) / step) + 1;
    // Counts at or past the int range, infinite ones included, are capped there.
    if (!(count < static_cast<double>(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    return static_cast<long>(count);
}
