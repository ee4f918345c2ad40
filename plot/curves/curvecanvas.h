#pragma once

#include "plot/render/olecolor.h"

#include <QPolygonF>

namespace plot {

class PlotSurface;

// What the curve drawings draw with: the seam between a curve's sampling and its painting. The
// picture's canvas paints; a test's canvas records the strokes instead.
class CurveCanvas {
  public:
    virtual ~CurveCanvas() = default;
    // A run of segments as one stroke, opaque; an empty or one-point run draws nothing.
    virtual void Polyline(const QPolygonF& points, double width, OleColor color) = 0;
};

// The canvas that paints on a picture.
class SurfaceCanvas final : public CurveCanvas {
  public:
    explicit SurfaceCanvas(PlotSurface& surface) : surface_(surface) {}
    void Polyline(const QPolygonF& points, double width, OleColor color) override;

  private:
    PlotSurface& surface_;
};

}  // namespace plot
