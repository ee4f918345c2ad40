#pragma once

#include "app/core/plottarget.h"

#include <QPointer>

class Terrain;

namespace graphs {

// Hands the calls of the plot-everything driver and of the window's 3D controls to a Terrain
// widget. The widget may go while a drawing yields (a full-screen window closing, say): from then on
// the calls do nothing and the box reads 0.
class TerrainAdapter : public core::SurfaceTarget {
  public:
    explicit TerrainAdapter(Terrain* terrain);
    ~TerrainAdapter() override;

    void SetEquation(const QString& equation) override;
    void SetSurfaceKind(int kind) override;
    void SetGridSize(int size) override;
    void SetZoom(double zoom) override;

    void SetThetaMin(double value) override;
    void SetThetaMax(double value) override;
    void SetPhiMin(double value) override;
    void SetPhiMax(double value) override;
    void SetUMin(double value) override;
    void SetUMax(double value) override;
    void SetVMin(double value) override;
    void SetVMax(double value) override;

    double xMin() const override;
    double xMax() const override;
    double yMin() const override;
    double yMax() const override;
    double zMin() const override;
    double zMax() const override;
    void SetXMin(double value) override;
    void SetXMax(double value) override;
    void SetYMin(double value) override;
    void SetYMax(double value) override;
    void SetZMin(double value) override;
    void SetZMax(double value) override;

    void StartEngine() override;
    void PlotSurface() override;
    void RefreshView() override;

  private:
    QPointer<Terrain> terrain_;
};

}  // namespace graphs
