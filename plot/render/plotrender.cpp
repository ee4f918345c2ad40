/*
 * Links a render to its host. Every host call goes through Host(), which gives null once the owner
 * object tracked by the QPointer is destroyed; the render then finishes on its own picture, engine
 * and layers. After each host event, the guard tells whether to go on. For renders that may yield,
 * showing the picture waits for the next yield point.
 */
#include "plot/render/plotrender.h"

#include "plot/render/olecolor.h"

#include <algorithm>

namespace plot {

PlotRender::PlotRender(RenderHost& host, const RenderSettings& settings, int width, int height,
                       bool transparent, bool mayYield)
    : host_(&host),
      owner_(&host.Owner()),
      settings_(settings),
      engine_(host.Engine()),
      transparent_(transparent),
      mayYield_(mayYield),
      guard_(&host.Owner(), host.Serial(), mayYield),
      surface_(width, height, host.TakeSpareImage(),
               transparent ? QColor(Qt::transparent) : ToQColor(settings.backgroundColor, 1.0)),
      transform_(host.LastTransform()) {}

PlotRender::~PlotRender() {
    // If the window still shows this render's own picture, the image goes to the host, so the
    // shown picture outlives the render.
    if (RenderHost* host = Host(); host && host->ShowsLive(surface_.Image())) {
        host->KeepShown(surface_.TakeImage());
    }
}

bool PlotRender::Yield() {
    if (guard_.Due()) {
        // A show that was asked for happens here, just before the event loop runs.
        if (showDue_) ShowNow();
        guard_.YieldNow();
    }
    return guard_.Current();
}

bool PlotRender::ComputeScales(QString* description) {
    if (!transform_.Compute(ScaleWidth(), ScaleHeight(), settings_.range, description)) {
        return false;
    }
    // Only a successful computation reaches the host.
    if (RenderHost* host = Host()) host->TransformComputed(transform_);
    return true;
}

int PlotRender::WorkingQuality() const {
    return std::clamp(settings_.quality, 1, 100);
}

void PlotRender::DrawToDC() {
    showDue_ = true;
    if (!mayYield_) ShowNow();
}

void PlotRender::ShowNow() {
    showDue_ = false;
    // A superseded render does not show its picture.
    if (RenderHost* host = Host(); host && IsCurrent()) host->ShowLive(surface_.Image());
}

DecorationLayers& PlotRender::Decorations() {
    RenderHost* host = Host();
    return host ? host->Decorations() : ownLayers_;
}

bool PlotRender::Progress(double progress) {
    if (RenderHost* host = Host()) host->Progress(progress);
    return IsCurrent();
}

bool PlotRender::CurveFinished() {
    if (RenderHost* host = Host()) host->CurveFinished();
    return IsCurrent();
}

void PlotRender::ShowProgressBar(bool shown) {
    if (RenderHost* host = Host()) host->ShowProgressBar(shown);
}

}  // namespace plot
