#pragma once

#include "plot/decorationlayers.h"
#include "plot/plotsurface.h"
#include "plot/plottransform.h"
#include "plot/renderguard.h"

#include <QPointer>
#include <QString>

class Plot;

// One drawing of a Plot widget: the picture it draws on (its own, published to the widget only
// when the drawing is complete), its transform, and the guard that tells a drawing routine whether
// to go on. A render is superseded when its widget starts a newer render or axes-only drawing, and
// dead when the widget is destroyed; a routine yields through Yield() and returns at once when it
// (or IsCurrent()) is false, without touching the widget.
class PlotRender {
  public:
    // Starting a render supersedes every earlier one of the same widget. An axes-only drawing never
    // yields (mayYield false).
    PlotRender(Plot& plot, int width, int height, bool transparent, bool mayYield);
    // A render that showed itself in the window and ends unpublished stays on screen.
    ~PlotRender();
    PlotRender(const PlotRender&) = delete;
    PlotRender& operator=(const PlotRender&) = delete;

    bool IsCurrent() const { return guard_.Current(); }
    // Lets the event loop run (now and then) and tells whether the render may go on.
    bool Yield() { return guard_.Yield(); }
    // The widget; only while IsCurrent() (or, for an axes-only drawing, while the widget lives).
    Plot& plot() const { return *plot_; }
    bool Transparent() const { return transparent_; }

    PlotSurface& surface() { return surface_; }
    const PlotTransform& transform() const { return transform_; }
    double ScaleWidth() const { return surface_.Width(); }
    double ScaleHeight() const { return surface_.Height(); }

    // Scales and origin from the widget's range and this picture's size. The result also becomes the
    // widget's transform (the pointer read-out, panning and zooming use it). On failure the previous
    // values stay in use and the description is written when asked for.
    bool ComputeScales(QString* description = nullptr);
    double ToScreenX(double x) const { return transform_.ToScreenX(x); }
    double ToScreenY(double y) const { return transform_.ToScreenY(y); }
    double ToWorldX(double px) const { return transform_.ToWorldX(px); }
    double ToWorldY(double py) const { return transform_.ToWorldY(py); }

    // The sampling quality to work with: the widget's Quality clamped to 1..100.
    int WorkingQuality() const;
    // Shows the picture as it stands in the widget's window.
    void DrawToDC();
    // The widget's grid and axes layers; only while IsCurrent().
    DecorationLayers& Decorations() const;

  private:
    QPointer<Plot> plot_;
    bool transparent_;
    plot::RenderGuard guard_;
    PlotSurface surface_;
    PlotTransform transform_;
};
