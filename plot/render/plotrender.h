#pragma once

#include "plot/render/decorationlayers.h"
#include "plot/render/plotsurface.h"
#include "plot/render/plottransform.h"
#include "plot/render/renderguard.h"
#include "plot/render/renderhost.h"
#include "plot/render/rendersettings.h"

#include <QPointer>
#include <QString>

#include <memory>

namespace plot {

// One drawing for a host: the settings it draws with, the picture it draws on (its own, published
// by the host only when the drawing is complete), its transform, and the guard that tells a drawing
// routine whether to go on. A render is superseded when its host starts a newer render or axes-only
// drawing, and dead when the host is destroyed; a routine yields through Yield() and returns at
// once when it (or IsCurrent()) is false. A render reaches its host only while the host exists; the
// host's engine, which every formula of the drawing is evaluated on, stays with the render to its end.
class PlotRender {
  public:
    // Starting a render supersedes every earlier one of the same host. An axes-only drawing never
    // yields (mayYield false). The picture starts in the settings' background colour, or fully
    // transparent for a transparent render; the transform starts as the host's last one.
    PlotRender(RenderHost& host, const RenderSettings& settings, int width, int height, bool transparent,
               bool mayYield);
    // A render that showed itself in the window and ends unpublished stays on screen.
    ~PlotRender();
    PlotRender(const PlotRender&) = delete;
    PlotRender& operator=(const PlotRender&) = delete;

    bool IsCurrent() const { return guard_.Current(); }
    // At a throttled yield point: shows the picture when a drawing asked for it (DrawToDC), lets the
    // event loop run, and tells whether the render may go on.
    bool Yield();
    const RenderSettings& Settings() const { return settings_; }
    bool Transparent() const { return transparent_; }
    engine::SCForm& Engine() const { return *engine_; }

    PlotSurface& surface() { return surface_; }
    const PlotTransform& transform() const { return transform_; }
    double ScaleWidth() const { return surface_.Width(); }
    double ScaleHeight() const { return surface_.Height(); }

    // Scales and origin from the settings' range and this picture's size; the result also becomes
    // the host's transform. On failure the previous values stay in use and the description is
    // written when asked for.
    bool ComputeScales(QString* description = nullptr);
    double ToScreenX(double x) const { return transform_.ToScreenX(x); }
    double ToScreenY(double y) const { return transform_.ToScreenY(y); }
    double ToWorldX(double px) const { return transform_.ToWorldX(px); }
    double ToWorldY(double py) const { return transform_.ToWorldY(py); }

    // The sampling quality to work with: the settings' quality clamped to 1..100.
    int WorkingQuality() const;
    // Asks for the picture as it stands to be shown in the host's window: at the next yield point,
    // or at once for a drawing that never yields.
    void DrawToDC();
    // The host's grid and axes layers (layers of this render alone once the host is gone).
    DecorationLayers& Decorations();

    // The host's events; each tells whether the render may go on.
    bool Progress(double progress);
    bool CurveFinished();
    void ShowProgressBar(bool shown);

  private:
    // The host, or nullptr once it is destroyed.
    RenderHost* Host() const { return owner_ ? host_ : nullptr; }
    void ShowNow();

    RenderHost* host_;
    QPointer<QObject> owner_;
    RenderSettings settings_;
    std::shared_ptr<engine::SCForm> engine_;
    bool transparent_;
    bool mayYield_;
    bool showDue_ = false;
    RenderGuard guard_;
    PlotSurface surface_;
    PlotTransform transform_;
    DecorationLayers ownLayers_;
};

}  // namespace plot
