#pragma once

#include <string>

#include "engine/colors.h"

namespace analysis {

// How a curve is coloured: plain in its own colour, or by the sign of its first or second derivative.
enum class CurveColouring { Plain, ByFirstDerivative, BySecondDerivative };

struct GraphRange {
    double xMin = -10;
    double xMax = 10;
    double yMin = -10;
    double yMax = 10;
};

// The graph an analysis draws on: the window's Plot, or a recording fake in tests. Nothing stored is
// drawn until RePlot.
class AnalysisGraph {
  public:
    virtual ~AnalysisGraph() = default;

    virtual GraphRange Range() const = 0;
    virtual void SetRange(const GraphRange& range) = 0;
    // Removes every curve and every point.
    virtual void Clear() = 0;
    virtual void AddCurve(int id, const std::string& equation, engine::OleColor color,
                          CurveColouring colouring) = 0;
    // A filled point.
    virtual void AddPoint(int id, double x, double y, engine::OleColor color) = 0;
    virtual void RePlot() = 0;
};

}  // namespace analysis
