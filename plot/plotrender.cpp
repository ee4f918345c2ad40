/*
 * Runs one drawing of a Plot widget. The constructor takes a spare image and the widget's current
 * transform, and ComputeScales writes a new transform back. DrawToDC shows the picture in
 * progress, and the destructor hands over the picture.
 */
#include "plot/plotrender.h"

#include "plot/plot.h"

#include <algorithm>

PlotRender::PlotRender(Plot& plot, int width, int height, bool transparent, bool mayYield)
    : plot_(&plot),
      transparent_(transparent),
      guard_(&plot, plot.renderSerial_, mayYield),
      surface_(width, height, plot.TakeSpareImage()),
      transform_(plot.Transform()) {}

PlotRender::~PlotRender() {
    // The picture is handed over only if DrawToDC made it the live one and the widget still
    // exists; a null QPointer skips it.
    if (plot_ && plot_->liveImage_ == &surface_.Image()) plot_->ShowOnScreen(surface_.TakeImage());
}

bool PlotRender::ComputeScales(QString* description) {
    if (!plot_) return false;
    const Plot& plot = *plot_;
    if (!transform_.Compute(ScaleWidth(), ScaleHeight(), plot.xMin(), plot.xMax(), plot.yMin(), plot.yMax(),
                            description)) {
        return false;
    }
    plot_->transform_ = transform_;
    return true;
}

int PlotRender::WorkingQuality() const {
    // Without a widget, full quality.
    return plot_ ? std::clamp<int>(plot_->Quality(), 1, 100) : 100;
}

void PlotRender::DrawToDC() {
    if (!plot_) return;
    plot_->liveImage_ = &surface_.Image();
    plot_->update();
}

DecorationLayers& PlotRender::Decorations() const {
    return plot_->decorations_;
}
