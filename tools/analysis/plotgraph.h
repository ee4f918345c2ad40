#pragma once

#include "tools/analysis/analysisgraph.h"

class Plot;

namespace analysis {

// The analyses' graph over the window's Plot: curves as equations solved for y, points filled on the
// Cartesian grid; ids past the Plot's point slots are appended, so every point shows. The analyses add
// each id once after a Clear.
class PlotGraph : public AnalysisGraph {
  public:
    explicit PlotGraph(Plot& plot) : plot_(plot) {}

    plot::ViewRange Range() const override;
    void SetRange(const plot::ViewRange& range) override;
    void Clear() override;
    void AddCurve(int id, const std::string& equation, engine::OleColor color, CurveColouring colouring,
                  double zeroTolerance) override;
    void AddPoint(int id, double x, double y, engine::OleColor color) override;
    void RePlot() override;

  private:
    Plot& plot_;
};

}  // namespace analysis
