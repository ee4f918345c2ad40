/*
 * Forwards each core::PlotTarget call unchanged to the Plot widget it was made with, so the
 * plot-everything driver can draw without depending on the widget. The adapter holds a reference,
 * so the Plot must outlive it. Only RePlot changes the contract: Plot reports failure as a false
 * result with a description, and this turns it into a std::runtime_error carrying that text. Every
 * other call returns whatever Plot does, which here is nothing.
 */
#include "app/graphs/plotadapter.h"

#include "plot/plot.h"

#include <stdexcept>

namespace graphs {

void PlotAdapter::ClearEquations(bool equations, bool inequality, bool parametric, bool points,
                                 bool integral) {
    // The five flags keep their order: equations, inequality, parametric, points, integral.
    plot_.ClearEquations(equations, inequality, parametric, points, integral);
}
void PlotAdapter::SetShowIntegral(bool on) {
    plot_.setShowIntegral(on);
}
void PlotAdapter::SetViewSwitch(plot::ViewSwitch which, bool on) {
    // Named setShows on the widget.
    plot_.setShows(which, on);
}
void PlotAdapter::SetTransparentBackground(bool on) {
    plot_.setTransparentBackground(on);
}

void PlotAdapter::AddEquation(int id, const QString& equation, engine::OleColor color, bool asymptote,
                              zSolvedFor solvedFor, bool plotDerivative, bool showPoint, bool evaluate,
                              EvaluateType evaluateType) {
    // All nine arguments pass through in the same order.
    plot_.AddEquation(id, equation, color, asymptote, solvedFor, plotDerivative, showPoint, evaluate,
                      evaluateType);
}

void PlotAdapter::AddPoint(int id, double x, double y, ParaType grid, engine::OleColor color, bool filled) {
    plot_.AddPoint(id, x, y, grid, color, filled);
}

void PlotAdapter::AddIntegral(const QString& equation, double min, double max, engine::OleColor color,
                              bool twoEquation, const QString& equation2) {
    plot_.AddIntegral(equation, min, max, color, twoEquation, equation2);
}

void PlotAdapter::AddInequalityEquation(const QString& equation, engine::OleColor colorLine,
                                        engine::OleColor colorInq, bool doubleEquation,
                                        const QString& equation2) {
    plot_.AddInequalityEquation(equation, colorLine, colorInq, doubleEquation, equation2);
}

void PlotAdapter::AddParametric(const QString& x, const QString& y, double tMin, double tMax, ParaType mode,
                                engine::OleColor color) {
    plot_.AddParametric(x, y, tMin, tMax, mode, color);
}

void PlotAdapter::SetPlotType(LastType plotType) {
    plot_.setPlotType(plotType);
}

void PlotAdapter::RePlot() {
    QString description;
    // The caller sees only the exception. RePlot's description is its message.
    if (!plot_.RePlot(&description)) throw std::runtime_error(description.toStdString());
}

}  // namespace graphs
