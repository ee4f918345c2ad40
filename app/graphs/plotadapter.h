/*
 * Declares the adapter that lets the driver's core::PlotTarget calls reach a Plot widget. It
 * stores only a reference, so it owns nothing and the widget must live at least as long.
 */
#pragma once

#include "app/core/plottarget.h"

// Only the name is needed, since the adapter stores a reference.
class Plot;

namespace graphs {

// Hands the plot-everything driver's calls to a Plot widget.
class PlotAdapter : public core::PlotTarget {
  public:
    // Binds to the widget without taking ownership.
    explicit PlotAdapter(Plot& plot) : plot_(plot) {}

    void ClearEquations(bool equations, bool inequality, bool parametric, bool points,
                        bool integral) override;
    void SetShowIntegral(bool on) override;
    void SetViewSwitch(plot::ViewSwitch which, bool on) override;
    void SetTransparentBackground(bool on) override;
    void AddEquation(int id, const QString& equation, engine::OleColor color, bool asymptote,
                     zSolvedFor solvedFor, bool plotDerivative, bool showPoint, bool evaluate,
                     EvaluateType evaluateType) override;
    void AddPoint(int id, double x, double y, ParaType grid, engine::OleColor color, bool filled) override;
    void AddIntegral(const QString& equation, double min, double max, engine::OleColor color,
                     bool twoEquation, const QString& equation2) override;
    void AddInequalityEquation(const QString& equation, engine::OleColor colorLine, engine::OleColor colorInq,
                               bool doubleEquation, const QString& equation2) override;
    void AddParametric(const QString& x, const QString& y, double tMin, double tMax, ParaType mode,
                       engine::OleColor color) override;
    void SetPlotType(LastType plotType) override;
    // Throws std::runtime_error with Plot's description when the redraw fails.
    void RePlot() override;

  private:
    Plot& plot_;
};

}  // namespace graphs
