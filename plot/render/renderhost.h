#pragma once

#include "plot/render/decorationlayers.h"
#include "plot/render/plottransform.h"
#include "plot/render/renderguard.h"

#include <QImage>

#include <memory>

class QObject;

namespace engine {
class SCForm;
}

namespace plot {

// What a render asks of the widget it draws for. A render reaches its host only while the host's
// Owner() exists (a handler run from a yield may delete it), and never through anything else.
class RenderHost {
  public:
    // The object whose destruction ends every render of this host.
    virtual QObject& Owner() = 0;
    // Numbers the renders of this host: only the newest goes on.
    virtual RenderSerial& Serial() = 0;
    // Renders of this host running inside one another.
    virtual RenderNesting& Nesting() = 0;
    // The transform of the last render, for a drawing whose own range cannot be mapped.
    virtual PlotTransform LastTransform() const = 0;
    // A render computed the transform of its range: the pointer read-out, panning and zooming use it.
    virtual void TransformComputed(const PlotTransform& transform) = 0;
    // The progress of the current curve, 0 to 100; it may run every kind of handler.
    virtual void Progress(double progress) = 0;
    // The progress bar shows while a long curve (an implicit one) is drawn.
    virtual void ShowProgressBar(bool shown) = 0;
    // A curve is complete; it may run every kind of handler.
    virtual void CurveFinished() = 0;
    // The window shows `picture` as it stands, until the render ends or another picture replaces it.
    virtual void ShowLive(const QImage& picture) = 0;
    // Whether the window still shows `picture`; when it does as the render ends unpublished, the render
    // hands its picture over with KeepShown.
    virtual bool ShowsLive(const QImage& picture) const = 0;
    virtual void KeepShown(QImage picture) = 0;
    // The grid and axes layers kept from earlier renders.
    virtual DecorationLayers& Decorations() = 0;
    // The pixel buffer of a replaced picture, to draw the next one on; a null image when there is none.
    virtual QImage TakeSpareImage() = 0;
    // The engine the drawings evaluate their formulas on, never null. A render holds it until it
    // ends, so it outlives a host destroyed meanwhile.
    virtual std::shared_ptr<engine::SCForm> Engine() = 0;

  protected:
    ~RenderHost() = default;
};

}  // namespace plot
