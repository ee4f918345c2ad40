/*
 * Passes the analyses' graph calls on to the window's Plot. It turns a curve colouring into the
 * Plot's equation flags, and turns a point id into either a numbered slot or an appended point.
 */
#include "tools/analysis/plotgraph.h"

#include "plot/plot.h"

namespace analysis {

plot::ViewRange PlotGraph::Range() const {
    return plot_.Range();
}

void PlotGraph::SetRange(const plot::ViewRange& range) {
    plot_.setXMin(range.xMin);
    plot_.setXMax(range.xMax);
    plot_.setYMax(range.yMax);
    plot_.setYMin(range.yMin);
}

void PlotGraph::Clear() {
    plot_.ClearEquations(true, false, false, true);
}

void PlotGraph::AddCurve(int id, const std::string& equation, engine::OleColor color,
                         CurveColouring colouring, double zeroTolerance) {
    // Any colouring but Plain is by sign. Only BySecondDerivative picks the second derivative, so
    // Plain and the first-derivative colouring both pass FirstDerivative, with Plain's sign flag
    // off.
    const bool bySign = colouring != CurveColouring::Plain;
    const EvaluateType type = colouring == CurveColouring::BySecondDerivative ? EvaluateType::SecondDerivative
                                                                              : EvaluateType::FirstDerivative;
    plot_.AddEquation(id, QString::fromStdString(equation), color, false, zSolvedFor::SolvedForY, false,
                      !bySign, bySign, type, zeroTolerance);
}

void PlotGraph::AddPoint(int id, double x, double y, engine::OleColor color) {
    // Ids up to PointCount fill the Plot's numbered slots; a larger id is appended, and the id
    // itself is not passed on.
    if (id <= plot::PlotStorage::PointCount) {
        plot_.AddPoint(id, x, y, ParaType::Cartesian, color, true);
    } else {
        plot_.AppendPoint(x, y, color, true);
    }
}

void PlotGraph::RePlot() {
    plot_.RePlot();
}

}  // namespace analysis
