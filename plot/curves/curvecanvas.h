#pragma once

#include "engine/colors.h"
#include "plot/render/plotsurface.h"

#include <QPointF>
#include <QPolygonF>

#include <vector>

namespace plot {

// What the curve drawings draw with: the seam between a curve's sampling and its painting. The
// picture's canvas paints; a test's canvas records the strokes instead. Everything is opaque but
// the tint.
class CurveCanvas {
  public:
    using ColumnRun = PlotSurface::ColumnRun;

    virtual ~CurveCanvas() = default;
    // A run of segments as one stroke with round joins; an empty or one-point run draws nothing.
    virtual void Polyline(const QPolygonF& points, double width, engine::OleColor color) = 0;
    // One straight segment with flat ends.
    virtual void Line(QPointF from, QPointF to, double width, engine::OleColor color) = 0;
    // A filled disc.
    virtual void Disc(QPointF centre, double radius, engine::OleColor color) = 0;
    // A region of whole pixels, run by run down each column (column c has runs[c]), tinted once
    // with the colour at the opacity.
    virtual void Tint(const std::vector<ColumnRun>& runs, engine::OleColor color, double opacity) = 0;
};

// The canvas that paints on a picture.
class SurfaceCanvas final : public CurveCanvas {
  public:
    explicit SurfaceCanvas(PlotSurface& surface) : surface_(surface) {}
    void Polyline(const QPolygonF& points, double width, engine::OleColor color) override;
    void Line(QPointF from, QPointF to, double width, engine::OleColor color) override;
    void Disc(QPointF centre, double radius, engine::OleColor color) override;
    void Tint(const std::vector<ColumnRun>& runs, engine::OleColor color, double opacity) override;

  private:
    PlotSurface& surface_;
};

}  // namespace plot
