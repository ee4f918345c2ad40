#pragma once

#include <string>

#include "engine/colors.h"
#include "plot/render/viewrange.h"

namespace analysis {

// How a curve is coloured: plain in its own colour, or by the sign of its first or second derivative.
enum class CurveColouring { Plain, ByFirstDerivative, BySecondDerivative };

// The graph an analysis draws on: the window's Plot, or a recording fake in tests. Nothing stored is
// drawn until RePlot.
class AnalysisGraph {
  public:
    virtual ~AnalysisGraph() = default;

    virtual plot::ViewRange Range() const = 0;
    virtual void SetRange(const plot::ViewRange& range) = 0;
    // Removes every curve and every point.
    virtual void Clear() = 0;
    // A curve coloured by a derivative's sign shows values within `zeroTolerance` as 0.
    virtual void AddCurve(int id, const std::string& equation, engine::OleColor color,
                          CurveColouring colouring, double zeroTolerance) = 0;
    // A filled point.
    virtual void AddPoint(int id, double x, double y, engine::OleColor color) = 0;
    virtual void RePlot() = 0;
};

}  // namespace analysis
