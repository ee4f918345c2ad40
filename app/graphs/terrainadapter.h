#pragma once

#include "app/core/plottarget.h"

#include <QPointer>

class Terrain;

namespace graphs {

// Hands the calls of the plot-everything driver and of the window's 3D controls to a Terrain
// widget. The widget may go while a drawing yields (a full-screen window closing, say): from then on
// the calls do nothing and the box reads all 0.
class TerrainAdapter : public core::SurfaceTarget {
  public:
    explicit TerrainAdapter(Terrain* terrain);
    ~TerrainAdapter() override;

    void SetEquation(const QString& equation) override;
    void SetSurfaceKind(int kind) override;
    void SetGridSize(int size) override;
    void SetZoom(double zoom) override;

    void SetSpherical(const surface3d::SphericalRanges& ranges) override;
    void SetParametric(const surface3d::ParametricRanges& ranges) override;

    surface3d::Box3 Box() const override;
    void SetBox(const surface3d::Box3& box) override;

    void StartEngine() override;
    void PlotSurface() override;
    void RefreshView() override;

  private:
    QPointer<Terrain> terrain_;
};

}  // namespace graphs
